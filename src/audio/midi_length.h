// How long a standard MIDI file plays, read from its tempo map. With no audio
// device the music keeps time by this length, so the pieces still end and
// follow one another without any sound being rendered.
#pragma once

#include <optional>
#include <string_view>

namespace rov {

// The playing time in seconds up to the last event of the longest track, or
// nothing when the bytes are not a well-formed standard MIDI file.
std::optional<double> midiLengthSeconds(std::string_view bytes);

// The shortest time a piece takes in the music's time-keeping, so a sequence of
// tiny pieces never follows one another at full speed.
inline constexpr int kShortestPieceMs = 1000;

// The time a piece of the given length takes, in milliseconds for a timer, at
// least shortestMs; nothing for a piece of no length (nothing to play) or one
// whose milliseconds do not fit a timer's count.
std::optional<int> pieceMilliseconds(double seconds, int shortestMs = kShortestPieceMs);

}  // namespace rov
