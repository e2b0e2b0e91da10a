#pragma once

// The PC speaker and the one wait of a check.

namespace intcheck {

// Starts a tone of the given frequency.
void SpeakerSound(int hertz);

// Stops the tone.
void SpeakerSilence();

// Waits the given number of milliseconds.
void Delay(int milliseconds);

}  // namespace intcheck
