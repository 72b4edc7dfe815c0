"""Causal IIR filters run along the time axis of a (clips, samples) array."""
import math

import numpy as np


def iir(signal, b, a):
    """Direct form II transposed; a[0] is 1. Loops over time, vectorised over clips."""
    order = len(a) - 1
    x = np.asarray(signal, dtype=np.float64)
    y = np.empty_like(x)
    state = np.zeros((order, x.shape[0]))
    for n in range(x.shape[1]):
        xn = x[:, n]
        yn = b[0] * xn + state[0]
        for k in range(order - 1):
            state[k] = b[k + 1] * xn - a[k + 1] * yn + state[k + 1]
        state[order - 1] = b[order] * xn - a[order] * yn
        y[:, n] = yn
    return y


def one_pole_lowpass(cutoff, rate):
    p = math.exp(-2 * math.pi * cutoff / rate)
    return [1 - p, 0.0], [1.0, -p]


def one_pole_highpass(cutoff, rate):
    p = math.exp(-2 * math.pi * cutoff / rate)
    g = (1 + p) / 2
    return [g, -g], [1.0, -p]


def dc_blocker(rate, corner=8.0):
    r = 1 - 2 * math.pi * corner / rate
    return [1.0, -1.0], [1.0, -r]


def biquad_lowpass(cutoff, q, rate):
    w = 2 * math.pi * cutoff / rate
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    a0 = 1 + alpha
    b = [(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0]
    return b, [1.0, -2 * c / a0, (1 - alpha) / a0]


def high_shelf(signal, cutoff, boost, rate):
    """Adds boost times the high-passed signal: a first-order lift above the cutoff."""
    return signal + boost * iir(signal, *one_pole_highpass(cutoff, rate))
