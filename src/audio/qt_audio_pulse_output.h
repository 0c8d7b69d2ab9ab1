// The sound server as the audio module uses it (PulseAudio's protocol, which
// PipeWire speaks too), never starting a server of its own. The card sound is
// uploaded into the server's sample cache and each card only asks the server to
// play it, so it is heard every time and keeps no stream open. The music is one
// stream rendered by the music's own callback, with a buffer of 400
// milliseconds so the server and the program wake up rarely; the stream closes
// itself as soon as nothing sounds. The connection is open only while
// something sounds: a few seconds after the last sound it closes (the sample
// leaves the cache), and the next card or piece opens it again, so a silent
// game keeps nothing of the server's alive in the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct pa_context;
struct pa_defer_event;
struct pa_mainloop_api;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;
struct timeval;

namespace rov {

// Samples as the file holds them: 16-bit signed, interleaved.
struct SoundSamples {
  std::vector<std::int16_t> data;
  int rate = 44100;
  int channels = 1;
};

class PulseOutput {
 public:
  // The music stream: stereo, 16-bit. 32 kHz keeps everything the soundfont's
  // samples hold and costs a quarter less to render than 44.1 kHz.
  static constexpr int kMusicRate = 32000;
  static constexpr int kMusicBufferMs = 400;
  // How long the connection stays open after the last sound: the cards of a
  // trick come closer together than this, so they find it open.
  static constexpr int kIdleMs = 5000;

  // Renders frames of stereo music into out; false once nothing sounds any more.
  // Called on the output's thread with the output's lock held.
  using Render = std::function<bool(std::int16_t* out, int frames)>;

  // Starts connecting at once, without waiting. lost runs (on the output's own
  // thread) if a connection that was up goes down, or cannot be opened again;
  // closing it after idleMs of silence is not a loss.
  explicit PulseOutput(std::function<void()> lost = {}, int idleMs = kIdleMs);
  ~PulseOutput();
  PulseOutput(const PulseOutput&) = delete;
  PulseOutput& operator=(const PulseOutput&) = delete;

  // Waits (a few seconds at most) until the connection is up or has failed.
  bool waitConnected();
  // The connection is open or being opened.
  bool connected() const;

  // The card sound: kept, uploaded once connected; playEffect() asks the server
  // to play it, at once or as soon as the connection is open again. False when
  // no server can be reached.
  void setEffect(SoundSamples samples);
  bool playEffect();
  int effectsPlayed() const;  // the plays the server has been asked for

  // The music stream: opened if closed (the connection first, if need be);
  // from then on render fills it until it says that nothing sounds, and the
  // stream closes. False when no server can be reached: nothing will render.
  bool startMusic(Render render);
  // Closes the stream now and forgets render.
  void stopMusic();
  bool musicOpen() const;

  // Replaces what runs when the connection is lost.
  void onLost(std::function<void()> lost);

  // Holds the output's lock, under which render runs: whatever render reads is
  // changed only while it is held.
  class Lock {
   public:
    explicit Lock(const PulseOutput& o);
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    pa_threaded_mainloop* loop_;
  };

 private:
  static void contextChanged(pa_context* c, void* self);
  static void uploadChanged(pa_stream* s, void* self);
  static void musicWanted(pa_stream* s, std::size_t bytes, void* self);
  static void musicChanged(pa_stream* s, void* self);
  static void closeIfSilent(pa_mainloop_api* api, pa_defer_event* e, void* self);
  static void connectTimedOut(pa_mainloop_api* api, pa_time_event* e, const timeval* tv, void* self);
  static void idleTimedOut(pa_mainloop_api* api, pa_time_event* e, const timeval* tv, void* self);
  static void sampleRemoved(pa_context* c, int success, void* self);
  static void disconnectNow(pa_mainloop_api* api, pa_defer_event* e, void* self);
  // The lock is held in each of these.
  void connect();
  bool reopen();
  void dropContext();
  void upload();
  void openMusic();
  void playPending();
  void closeMusic();
  void watchIdle();
  bool ready() const;

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;  // null while the connection is closed
  pa_stream* music_ = nullptr;
  pa_defer_event* closing_ = nullptr;  // the music stream closes on the loop's next turn
  pa_time_event* connectTimer_ = nullptr;
  pa_time_event* idleTimer_ = nullptr;       // closes the connection after idleUs_ of silence
  pa_defer_event* disconnecting_ = nullptr;  // the connection closes on the loop's next turn
  const std::uint64_t idleUs_;
  bool sleeping_ = false;  // the sample is being removed before the connection closes
  Render render_;
  bool musicWanted_ = false;  // startMusic was asked for and not stopped: the stream opens once connected
  bool musicSilent_ = false;  // render said nothing sounds: the stream closes
  SoundSamples effect_;
  bool uploaded_ = false;
  int pendingEffects_ = 0;  // asked for while the connection was opening
  int effectsPlayed_ = 0;
  bool settled_ = false;  // the connection is up or has failed
  bool wasReady_ = false;
  bool serverSeen_ = false;  // a connection has been up: one closed for silence may open again
  std::function<void()> lost_;
};

}  // namespace rov
