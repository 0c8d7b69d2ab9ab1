// The connection to the sound server, the card sound in its sample cache and
// the music's stream. Everything here runs on the threaded main loop's thread
// or under its lock.
#include "audio/qt_audio_pulse_output.h"

#include <pulse/pulseaudio.h>

namespace rov {

namespace {

constexpr char kEffectName[] = "rovagnolo-card";
constexpr pa_usec_t kConnectTimeoutUs = 5'000'000;

pa_sample_spec musicSpec() { return {PA_SAMPLE_S16LE, PulseOutput::kMusicRate, 2}; }

void wake(pa_context*, int, void* loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0); }

}  // namespace

PulseOutput::Lock::Lock(const PulseOutput& o) : loop_(o.loop_) { pa_threaded_mainloop_lock(loop_); }
PulseOutput::Lock::~Lock() { pa_threaded_mainloop_unlock(loop_); }

PulseOutput::PulseOutput(std::function<void()> lost, int idleMs)
    : idleUs_(static_cast<std::uint64_t>(idleMs) * 1000), lost_(std::move(lost)) {
  loop_ = pa_threaded_mainloop_new();
  connect();
  pa_threaded_mainloop_start(loop_);
}

PulseOutput::~PulseOutput() {
  pa_threaded_mainloop_lock(loop_);
  closeMusic();
  lost_ = nullptr;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  if (idleTimer_) api->time_free(idleTimer_);
  idleTimer_ = nullptr;
  if (disconnecting_) api->defer_free(disconnecting_);
  disconnecting_ = nullptr;
  if (ready() && (uploaded_ || sleeping_)) {
    // The sample would stay in the server after the program.
    if (pa_operation* o = pa_context_remove_sample(context_, kEffectName, &wake, loop_)) {
      while (pa_operation_get_state(o) == PA_OPERATION_RUNNING && ready()) pa_threaded_mainloop_wait(loop_);
      pa_operation_unref(o);
    }
  }
  dropContext();
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

void PulseOutput::connect() {
  dropContext();  // one that failed
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Rovagnolo");
  pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "rovagnolo");
  context_ = pa_context_new_with_proplist(api, "Rovagnolo", props);
  pa_proplist_free(props);
  settled_ = false;
  uploaded_ = false;
  pa_context_set_state_callback(context_, &PulseOutput::contextChanged, this);
  // Never start a sound server: without one the game is silent, as it is without a device.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) settled_ = true;
  if (!settled_)
    connectTimer_ =
        pa_context_rttime_new(context_, pa_rtclock_now() + kConnectTimeoutUs, &PulseOutput::connectTimedOut, this);
}

// Closes the connection and forgets it; nothing of it calls back afterwards.
void PulseOutput::dropContext() {
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  if (connectTimer_) api->time_free(connectTimer_);
  connectTimer_ = nullptr;
  if (!context_) return;
  closeMusic();
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
  sleeping_ = false;
  uploaded_ = false;
  pendingEffects_ = 0;
}

bool PulseOutput::ready() const { return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY; }

void PulseOutput::contextChanged(pa_context* c, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  const pa_context_state_t state = pa_context_get_state(c);
  if (state == PA_CONTEXT_READY) {
    o->settled_ = true;
    o->wasReady_ = true;
    o->serverSeen_ = true;
    o->upload();
    if (o->musicWanted_) o->openMusic();
    o->watchIdle();
  } else if (!PA_CONTEXT_IS_GOOD(state)) {
    o->settled_ = true;
    o->closeMusic();  // its stream went with the connection
    o->pendingEffects_ = 0;
    o->musicWanted_ = false;
    if (o->wasReady_ && o->lost_) o->lost_();
    o->wasReady_ = false;
  }
  pa_threaded_mainloop_signal(o->loop_, 0);
}

void PulseOutput::connectTimedOut(pa_mainloop_api* api, pa_time_event* e, const timeval*, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  api->time_free(e);
  o->connectTimer_ = nullptr;
  if (!o->settled_) {
    o->settled_ = true;  // a server that does not answer counts as none
    pa_context_disconnect(o->context_);
  }
  pa_threaded_mainloop_signal(o->loop_, 0);
}

bool PulseOutput::waitConnected() {
  Lock lock(*this);
  while (!settled_) pa_threaded_mainloop_wait(loop_);
  return ready();
}

bool PulseOutput::connected() const {
  Lock lock(*this);
  return context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
}

void PulseOutput::onLost(std::function<void()> lost) {
  Lock lock(*this);
  lost_ = std::move(lost);
}

// --- the connection while nothing sounds -------------------------------------------

// (Re)starts the wait after which a silent connection closes; anything sounding stops it.
void PulseOutput::watchIdle() {
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  const bool silent = ready() && !sleeping_ && !music_ && !musicWanted_ && pendingEffects_ == 0;
  if (!silent) {
    if (idleTimer_) api->time_free(idleTimer_);
    idleTimer_ = nullptr;
    return;
  }
  const pa_usec_t at = pa_rtclock_now() + idleUs_;
  if (idleTimer_)
    pa_context_rttime_restart(context_, idleTimer_, at);
  else
    idleTimer_ = pa_context_rttime_new(context_, at, &PulseOutput::idleTimedOut, this);
}

void PulseOutput::idleTimedOut(pa_mainloop_api* api, pa_time_event* e, const timeval*, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  api->time_free(e);
  o->idleTimer_ = nullptr;
  if (!o->ready() || o->music_ || o->musicWanted_ || o->pendingEffects_ > 0) return;
  o->sleeping_ = true;
  // The sample leaves the cache first; the connection closes once the server has done it.
  if (o->uploaded_)
    if (pa_operation* op = pa_context_remove_sample(o->context_, kEffectName, &sampleRemoved, o)) {
      pa_operation_unref(op);
      return;
    }
  sampleRemoved(o->context_, 1, o);
}

void PulseOutput::sampleRemoved(pa_context*, int, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  o->uploaded_ = false;
  // Something asked for sound meanwhile: the connection stays, and the sample goes up again.
  if (!o->sleeping_) {
    if (o->ready()) o->upload();
    return;
  }
  // Closed on the loop's next turn, not from inside the connection's own callback.
  if (!o->disconnecting_) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(o->loop_);
    o->disconnecting_ = api->defer_new(api, &PulseOutput::disconnectNow, o);
  }
}

void PulseOutput::disconnectNow(pa_mainloop_api* api, pa_defer_event* e, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  api->defer_free(e);
  o->disconnecting_ = nullptr;
  if (o->sleeping_)
    o->dropContext();
  else if (o->ready())
    o->upload();  // something asked for sound after the sample had left
}

// --- the card sound -------------------------------------------------------------

void PulseOutput::setEffect(SoundSamples samples) {
  Lock lock(*this);
  effect_ = std::move(samples);
  uploaded_ = false;
  if (ready()) upload();
}

void PulseOutput::upload() {
  if (effect_.data.empty()) return;
  const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(effect_.rate),
                                    static_cast<std::uint8_t>(effect_.channels)};
  if (!pa_sample_spec_valid(&sampleFormat)) return;
  pa_stream* s = pa_stream_new(context_, kEffectName, &sampleFormat, nullptr);
  if (!s) return;
  pa_stream_set_state_callback(s, &PulseOutput::uploadChanged, this);
  if (pa_stream_connect_upload(s, effect_.data.size() * sizeof(std::int16_t)) < 0) pa_stream_unref(s);
}

void PulseOutput::uploadChanged(pa_stream* s, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY:
      pa_stream_write(s, o->effect_.data.data(), o->effect_.data.size() * sizeof(std::int16_t), nullptr, 0,
                      PA_SEEK_RELATIVE);
      pa_stream_finish_upload(s);
      break;
    case PA_STREAM_TERMINATED:  // the upload is complete
      o->uploaded_ = true;
      pa_stream_set_state_callback(s, nullptr, nullptr);
      pa_stream_unref(s);
      o->playPending();
      break;
    case PA_STREAM_FAILED:
      pa_stream_set_state_callback(s, nullptr, nullptr);
      pa_stream_unref(s);
      o->pendingEffects_ = 0;  // they cannot be played
      o->watchIdle();
      break;
    default: break;
  }
}

// The cards put down while the connection was opening, each as the server can play it.
void PulseOutput::playPending() {
  for (; pendingEffects_ > 0 && ready() && uploaded_; --pendingEffects_) {
    if (pa_operation* o = pa_context_play_sample(context_, kEffectName, nullptr, PA_VOLUME_NORM, nullptr, nullptr))
      pa_operation_unref(o);
    ++effectsPlayed_;
  }
  watchIdle();
}

bool PulseOutput::playEffect() {
  Lock lock(*this);
  if (effect_.data.empty()) return false;
  if (!reopen()) return false;
  if (sleeping_) {  // closing: it stays open, and the sample goes up again once it has left
    sleeping_ = false;
    pendingEffects_ = 1;
    return true;
  }
  pendingEffects_ = 1;  // cards that came while the connection opened sound once, not in a burst
  playPending();
  return true;
}

int PulseOutput::effectsPlayed() const {
  Lock lock(*this);
  return effectsPlayed_;
}

// --- the music --------------------------------------------------------------------

bool PulseOutput::startMusic(Render render) {
  Lock lock(*this);
  render_ = std::move(render);
  musicSilent_ = false;
  if (!reopen()) return false;
  musicWanted_ = true;  // the stream opens once the connection is up; lost_ tells if it cannot be
  sleeping_ = false;    // a close under way is called off
  watchIdle();
  if (ready()) openMusic();
  return true;
}

// The connection, opened again if it was closed for silence: false when there is
// no server to ask (none was ever reached, or it cannot be reached now).
bool PulseOutput::reopen() {
  if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return true;
  if (!serverSeen_) return false;  // without a server the game stays silent, as it started
  connect();
  return !settled_;
}

void PulseOutput::openMusic() {
  if (music_) return;
  const pa_sample_spec sampleFormat = musicSpec();
  pa_stream* s = pa_stream_new(context_, "Music", &sampleFormat, nullptr);
  if (!s) return;
  // A long buffer refilled in quarters: the music needs no quick reaction, so
  // both the program and the server wake up only a few times a second, and the
  // server's own latency is left as it is.
  pa_buffer_attr attr;
  attr.maxlength = static_cast<std::uint32_t>(-1);
  attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kMusicBufferMs * 1000, &sampleFormat));
  attr.prebuf = static_cast<std::uint32_t>(-1);
  attr.minreq = attr.tlength / 4;
  attr.fragsize = static_cast<std::uint32_t>(-1);
  pa_stream_set_write_callback(s, &PulseOutput::musicWanted, this);
  pa_stream_set_state_callback(s, &PulseOutput::musicChanged, this);
  if (pa_stream_connect_playback(s, nullptr, &attr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
    pa_stream_unref(s);
    return;
  }
  music_ = s;
  watchIdle();
}

void PulseOutput::musicWanted(pa_stream* s, std::size_t bytes, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  if (s != o->music_) return;
  constexpr std::size_t kFrameBytes = 2 * sizeof(std::int16_t);
  bool sounding = true;
  // All that is asked for, in as many pieces as the server's buffers take: a
  // request left short is not asked again, and the stream would never start.
  while (bytes >= kFrameBytes) {
    void* buffer = nullptr;
    std::size_t chunk = bytes;
    if (pa_stream_begin_write(s, &buffer, &chunk) < 0 || !buffer || chunk < kFrameBytes) return;
    const int frames = static_cast<int>(chunk / kFrameBytes);
    sounding = o->render_ && o->render_(static_cast<std::int16_t*>(buffer), frames);
    if (pa_stream_write(s, buffer, static_cast<std::size_t>(frames) * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
      return;
    bytes -= static_cast<std::size_t>(frames) * kFrameBytes;
  }
  o->musicSilent_ = !sounding;
  if (!sounding && !o->closing_) {
    // Closed from the loop's next turn, not from inside the stream's own callback.
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(o->loop_);
    o->closing_ = api->defer_new(api, &PulseOutput::closeIfSilent, o);
  }
}

void PulseOutput::closeIfSilent(pa_mainloop_api* api, pa_defer_event* e, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  api->defer_free(e);
  o->closing_ = nullptr;
  if (o->musicSilent_) {
    o->closeMusic();
    o->musicWanted_ = false;
    o->watchIdle();
  }
}

void PulseOutput::musicChanged(pa_stream* s, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  if (s == o->music_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(s))) {
    o->closeMusic();
    o->musicWanted_ = false;
    o->watchIdle();
  }
}

void PulseOutput::closeMusic() {
  if (closing_) {
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    api->defer_free(closing_);
    closing_ = nullptr;
  }
  if (!music_) return;
  pa_stream_set_write_callback(music_, nullptr, nullptr);
  pa_stream_set_state_callback(music_, nullptr, nullptr);
  pa_stream_disconnect(music_);
  pa_stream_unref(music_);
  music_ = nullptr;
}

void PulseOutput::stopMusic() {
  Lock lock(*this);
  closeMusic();
  render_ = nullptr;
  musicWanted_ = false;
  watchIdle();
}

bool PulseOutput::musicOpen() const {
  Lock lock(*this);
  return music_ != nullptr;
}

}  // namespace rov
