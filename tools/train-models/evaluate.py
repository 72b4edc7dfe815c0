"""Scores the two weight documents on the validation clips and writes the engine's test fixture.

Writes validation.txt beside the documents and tests/reference-output.json: a few thousand
samples of validation input with each network's output (x + network(x)) as PyTorch computes it."""
import argparse
import json
import os

import numpy as np
import torch

import effects
import measures
import signals
from network import load_document, run

DOCUMENTS = [("model7.json", "A", "warm overdrive"), ("model2.json", "B", "bright fuzz")]
SLICE = 1024
SLICE_START = 8192


def fixture_input(clips):
    """Four audible one-slice excerpts of different clips, back to back."""
    slices = [clip[SLICE_START:SLICE_START + SLICE] for clip in clips]
    audible = [s for s in slices if effects.rms(s) > 0.01]
    return np.concatenate(audible[:4])


def level_after_make_up(network, model):
    """dB of change a -12 dBFS tone undergoes through the network and the kernel's make-up gain."""
    tones = effects.calibration_tones()
    output = run(network, tones)[:, effects.RATE // 4:] * effects.MAKE_UP_GAIN[model]
    return 20 * np.log10(effects.rms(output) / effects.rms(tones[:, effects.RATE // 4:]))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--models", required=True, help="the folder holding the weight documents")
    parser.add_argument("--threads", type=int, default=3)
    args = parser.parse_args()
    torch.set_num_threads(args.threads)

    inputs = signals.validation_set()
    lines = [f"Validation on {len(inputs)} clips of {signals.CLIP_LENGTH} samples at 44.1 kHz "
             f"(ESR: error energy over target energy; pre-emphasis coefficient {measures.PRE_EMPHASIS})"]
    excerpt = fixture_input(inputs)
    fixture = {"input": excerpt.tolist()}
    for name, model, description in DOCUMENTS:
        network = load_document(os.path.join(args.models, name))
        targets = effects.target(model, inputs, effects.output_level(model))
        plain, emphasised = measures.esr_pair(run(network, inputs), targets)
        change = level_after_make_up(network, model)
        lines.append(f"{name} (model {model}, {description}): ESR {plain:.5f}, pre-emphasised {emphasised:.5f}; "
                     f"a -12 dBFS tone after the x{effects.MAKE_UP_GAIN[model]} make-up changes by {change:+.1f} dB")
        fixture[name] = run(network, excerpt[np.newaxis])[0].tolist()

    with open(os.path.join(args.models, "validation.txt"), "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    os.makedirs(os.path.join(args.models, "tests"), exist_ok=True)
    with open(os.path.join(args.models, "tests", "reference-output.json"), "w", encoding="utf-8") as file:
        json.dump(fixture, file)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
