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

PulseOutput::PulseOutput(std::function<void()> lost) : lost_(std::move(lost)) {
  loop_ = pa_threaded_mainloop_new();
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  pa_proplist* props = pa_proplist_new();
  pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Rovagnolo");
  pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "rovagnolo");
  context_ = pa_context_new_with_proplist(api, "Rovagnolo", props);
  pa_proplist_free(props);
  pa_context_set_state_callback(context_, &PulseOutput::contextChanged, this);
  // Never start a sound server: without one the game is silent, as it is without a device.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) settled_ = true;
  connectTimer_ =
      pa_context_rttime_new(context_, pa_rtclock_now() + kConnectTimeoutUs, &PulseOutput::connectTimedOut, this);
  pa_threaded_mainloop_start(loop_);
}

PulseOutput::~PulseOutput() {
  pa_threaded_mainloop_lock(loop_);
  closeMusic();
  lost_ = nullptr;
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  if (connectTimer_) api->time_free(connectTimer_);
  if (ready() && uploaded_) {
    // The sample would stay in the server after the program.
    if (pa_operation* o = pa_context_remove_sample(context_, kEffectName, &wake, loop_)) {
      while (pa_operation_get_state(o) == PA_OPERATION_RUNNING && ready()) pa_threaded_mainloop_wait(loop_);
      pa_operation_unref(o);
    }
  }
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  pa_threaded_mainloop_unlock(loop_);
  pa_threaded_mainloop_stop(loop_);
  pa_threaded_mainloop_free(loop_);
}

bool PulseOutput::ready() const { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

void PulseOutput::contextChanged(pa_context* c, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  const pa_context_state_t state = pa_context_get_state(c);
  if (state == PA_CONTEXT_READY) {
    o->settled_ = true;
    o->wasReady_ = true;
    o->upload();
  } else if (!PA_CONTEXT_IS_GOOD(state)) {
    o->settled_ = true;
    o->closeMusic();  // its stream went with the connection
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

void PulseOutput::onLost(std::function<void()> lost) {
  Lock lock(*this);
  lost_ = std::move(lost);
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
      pa_stream_unref(s);
      break;
    case PA_STREAM_FAILED: pa_stream_unref(s); break;
    default: break;
  }
}

bool PulseOutput::playEffect() {
  Lock lock(*this);
  if (!ready() || !uploaded_) return false;
  if (pa_operation* o = pa_context_play_sample(context_, kEffectName, nullptr, PA_VOLUME_NORM, nullptr, nullptr))
    pa_operation_unref(o);
  ++effectsPlayed_;
  return true;
}

int PulseOutput::effectsPlayed() const {
  Lock lock(*this);
  return effectsPlayed_;
}

// --- the music --------------------------------------------------------------------

void PulseOutput::startMusic(Render render) {
  Lock lock(*this);
  render_ = std::move(render);
  musicSilent_ = false;
  if (music_ || !ready()) return;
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
  if (o->musicSilent_) o->closeMusic();
}

void PulseOutput::musicChanged(pa_stream* s, void* self) {
  auto* o = static_cast<PulseOutput*>(self);
  if (s == o->music_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(s))) o->closeMusic();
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
}

bool PulseOutput::musicOpen() const {
  Lock lock(*this);
  return music_ != nullptr;
}

}  // namespace rov
