"""The two target effects the networks learn, and their output levels."""
import numpy as np

from filters import biquad_lowpass, dc_blocker, high_shelf, iir, one_pole_highpass, one_pole_lowpass

RATE = 44100
OVERSAMPLING = 4
PAD = 2048
# The kernel's make-up gains after each model.
MAKE_UP_GAIN = {"A": 4.0, "B": 1.6}


def oversampled(signal, shaper):
    """Applies a memoryless shaper at four times the rate, so its harmonics do not fold back.

    Up-sampling is band-limited (zero-padded spectrum); down-sampling uses a causal fourth-order
    low-pass so the result never rings ahead of an edge the network has not yet seen."""
    clips, length = signal.shape
    padded = np.pad(signal, ((0, 0), (PAD, PAD)))
    spectrum = np.fft.rfft(padded, axis=1)
    wide = np.zeros((clips, OVERSAMPLING * padded.shape[1] // 2 + 1), dtype=complex)
    wide[:, :spectrum.shape[1]] = spectrum
    fast = np.fft.irfft(wide, n=OVERSAMPLING * padded.shape[1], axis=1) * OVERSAMPLING
    fast = shaper(fast[:, OVERSAMPLING * PAD:OVERSAMPLING * (PAD + length)])
    fast_rate = RATE * OVERSAMPLING
    for q in (0.5412, 1.3066):
        fast = iir(fast, *biquad_lowpass(19000, q, fast_rate))
    return fast[:, ::OVERSAMPLING]


def warm_overdrive(signal):
    """Model A: treble lift, biased tanh (even harmonics), gentle two-pole low-pass."""
    x = iir(signal, *one_pole_highpass(40, RATE))
    x = high_shelf(x, 800, 1.0, RATE)
    drive, bias = 8.0, 0.35
    y = oversampled(x, lambda v: np.tanh(drive * v + bias) - np.tanh(bias))
    for _ in range(2):
        y = iir(y, *one_pole_lowpass(5000, RATE))
    return iir(y, *dc_blocker(RATE))


def bright_fuzz(signal):
    """Model B: thinned lows and lifted highs, partial rectification, high gain into a hard,
    lopsided clip."""
    x = iir(signal, *one_pole_highpass(250, RATE))
    x = high_shelf(x, 1500, 2.0, RATE)
    gain, rectified = 25.0, 0.5
    y = oversampled(x, lambda v: np.clip(gain * (v + rectified * np.abs(v)), -0.6, 1.0))
    y = iir(y, *one_pole_lowpass(12000, RATE))
    return iir(y, *dc_blocker(RATE))


EFFECTS = {"A": warm_overdrive, "B": bright_fuzz}


def calibration_tones():
    """-12 dBFS sines across the guitar's range, one second each."""
    t = np.arange(RATE) / RATE
    return np.stack([10 ** (-12 / 20) * np.sin(2 * np.pi * f * t) for f in (110, 220, 440, 880)])


def rms(signal):
    return float(np.sqrt(np.mean(np.square(signal))))


def output_level(model):
    """The scale that makes a -12 dBFS tone leave the kernel (after make-up) as loud as it came in."""
    tones = calibration_tones()
    shaped = EFFECTS[model](tones)[:, RATE // 4:]
    return rms(tones) / (MAKE_UP_GAIN[model] * rms(shaped))


def target(model, signal, level):
    return level * EFFECTS[model](signal)
