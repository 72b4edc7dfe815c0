"""Training and validation inputs at 44.1 kHz: clips made of a run of short events."""
import numpy as np

RATE = 44100
TABLE = 4096
LOWEST, HIGHEST = 27.5, 4186.0  # the piano's range


def db(level):
    return 10 ** (level / 20)


def wavetable(kind, frequency):
    """One band-limited cycle: only harmonics below 20 kHz at this fundamental."""
    harmonics = np.arange(1, min(int(20000 / frequency), TABLE // 2 - 1) + 1)
    amplitudes = np.zeros(TABLE // 2 + 1, dtype=complex)
    if kind == "saw":
        gains = 2 / np.pi * (-1.0) ** (harmonics + 1) / harmonics
    elif kind == "square":
        gains = np.where(harmonics % 2 == 1, 4 / (np.pi * harmonics), 0.0)
    else:
        gains = np.where(harmonics % 2 == 1, 8 / np.pi ** 2 * (-1.0) ** ((harmonics - 1) // 2) / harmonics ** 2, 0.0)
    amplitudes[harmonics] = -0.5j * gains * TABLE
    return np.fft.irfft(amplitudes, n=TABLE)


def periodic(kind, frequency, length, rng):
    table = wavetable(kind, frequency)
    phase = (rng.uniform() + frequency * np.arange(length) / RATE) % 1.0
    position = phase * TABLE
    index = position.astype(int)
    fraction = position - index
    return table[index] * (1 - fraction) + table[(index + 1) % TABLE] * fraction


def note_envelope(length, rng):
    """A short attack, a hold, and now and then a release before the event ends."""
    envelope = np.ones(length)
    attack = min(length, int(rng.uniform(0.0005, 0.02) * RATE))
    envelope[:attack] = np.linspace(0, 1, attack, endpoint=False)
    if rng.uniform() < 0.5:
        release = min(length - attack, int(rng.uniform(0.005, 0.1) * RATE))
        envelope[length - release:] = np.linspace(1, 0, release)
    return envelope


def pitch(rng):
    return float(np.exp(rng.uniform(np.log(LOWEST), np.log(HIGHEST))))


def level(rng):
    return db(rng.uniform(-45, 0))


def tone(length, rng):
    kind = rng.choice(["saw", "square", "triangle"])
    return level(rng) * note_envelope(length, rng) * periodic(kind, pitch(rng), length, rng)


def chord(length, rng):
    root = pitch(rng) / 2
    notes = [periodic(rng.choice(["saw", "square", "triangle"]), root * 2 ** (step / 12), length, rng)
             for step in (0, rng.choice([3, 4, 5, 7]), 12)]
    return level(rng) / 3 * note_envelope(length, rng) * np.sum(notes, axis=0)


def sweep(length, rng):
    start, end = (20.0, 18000.0) if rng.uniform() < 0.5 else (18000.0, 20.0)
    t = np.arange(length) / RATE
    duration = length / RATE
    k = np.log(end / start) / duration
    return level(rng) * np.sin(2 * np.pi * start * (np.exp(k * t) - 1) / k)


def pluck(length, rng):
    """A plucked string: harmonics that start together and die away, the highest first."""
    frequency = pitch(rng) / 2
    t = np.arange(length) / RATE
    decay = rng.uniform(0.15, 1.2)
    signal = np.zeros(length)
    for k in range(1, min(40, int(10000 / frequency)) + 1):
        signal += rng.uniform(0.3, 1.0) / k * np.exp(-t * (1 + 0.25 * k) / decay) * np.sin(
            2 * np.pi * k * frequency * t + rng.uniform(0, 2 * np.pi))
    return level(rng) * signal / np.max(np.abs(signal))


def noise_burst(length, rng):
    burst = min(length, int(rng.uniform(0.01, 0.3) * RATE))
    signal = np.zeros(length)
    noise = rng.standard_normal(burst) / 3
    if rng.uniform() < 0.5:
        noise = np.cumsum(noise) * 0.05
        noise -= np.linspace(noise[0], noise[-1], burst)
    signal[:burst] = level(rng) * noise * np.exp(-np.arange(burst) / (0.3 * burst))
    return np.clip(signal, -1, 1)


def silence(length, rng):
    return np.zeros(length)


EVENTS = [(tone, 0.32), (chord, 0.12), (sweep, 0.1), (pluck, 0.24), (noise_burst, 0.12), (silence, 0.1)]


def clip(length, rng):
    signal = np.zeros(length)
    start = 0
    makers, weights = zip(*EVENTS)
    while start < length:
        event_length = min(length - start, int(rng.uniform(0.08, 0.6) * RATE))
        maker = makers[rng.choice(len(makers), p=weights)]
        signal[start:start + event_length] = maker(event_length, rng)
        start += event_length
    return signal


def clips(count, length, seed):
    rng = np.random.default_rng(seed)
    return np.stack([clip(length, rng) for _ in range(count)]).astype(np.float32)


CLIP_LENGTH = 44 * 1024


def training_set(count=512):
    return clips(count, CLIP_LENGTH, seed=1)


def validation_set(count=48):
    return clips(count, CLIP_LENGTH, seed=2)
