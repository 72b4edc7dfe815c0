"""Error-to-signal ratios, plain and with a first-order pre-emphasis on both signals."""
import numpy as np

PRE_EMPHASIS = 0.85


def pre_emphasis(signal):
    return signal[..., 1:] - PRE_EMPHASIS * signal[..., :-1]


def esr(output, target):
    return float(np.sum(np.square(output - target)) / np.sum(np.square(target)))


def esr_pair(output, target):
    output, target = np.asarray(output, dtype=np.float64), np.asarray(target, dtype=np.float64)
    return esr(output, target), esr(pre_emphasis(output), pre_emphasis(target))
