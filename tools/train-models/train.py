"""Trains one distortion network on its target effect and writes its weight document.

Truncated backpropagation through time: batches of clips run in short chunks that carry the
recurrent state on, one optimiser step per chunk. Training stops after a time budget; the
document holds the weights that scored best on the validation clips. Validation scores a running
average of the weights, which smooths out the step-to-step noise of the optimiser."""
import argparse
import copy
import math
import time

import numpy as np
import torch

import effects
import measures
import signals
from network import AmpNetwork, load_document, run, save_document

BATCH = 32
CHUNK = 512
# The fuzz's bright top end needs more weight on the pre-emphasised error.
PRE_EMPHASIS_WEIGHT = {"A": 0.5, "B": 1.0}
# Each step moves the averaged weights this fraction of the way towards the trained ones.
AVERAGING_RATE = 1e-3


def loss_function(model):
    """Error-to-signal ratios, plain and pre-emphasised, of one chunk against the energy of the
    whole clips it comes from, so that the chunks of a clip add up to the clips' ratio: a quiet
    chunk (a fade-in, the start-up from a cleared state) weighs as much as its error, no more."""
    weight = PRE_EMPHASIS_WEIGHT[model]

    def loss(output, target, energies):
        plain_energy, emphasised_energy = energies
        output, target = output.squeeze(-1), target.squeeze(-1)
        emphasised_error = measures.pre_emphasis(output) - measures.pre_emphasis(target)
        return (torch.sum(torch.square(output - target)) / plain_energy
                + weight * torch.sum(torch.square(emphasised_error)) / emphasised_energy)

    return loss


def chunk_energies(clips):
    """The clips' energy per chunk length, plain and pre-emphasised."""
    clips = clips.squeeze(-1)
    chunks = clips.shape[1] / CHUNK
    return (torch.sum(torch.square(clips)) / chunks + 1e-10,
            torch.sum(torch.square(measures.pre_emphasis(clips))) / chunks + 1e-10)


def learning_rate(progress, step, peak, floor, warm_up_steps=200):
    rate = floor + (peak - floor) * 0.5 * (1 + math.cos(math.pi * min(progress, 1.0)))
    return rate * min(1.0, (step + 1) / warm_up_steps)


def validate(network, inputs, targets):
    return measures.esr_pair(run(network, inputs), targets)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--model", choices=["A", "B"], required=True)
    parser.add_argument("--output", required=True, help="the weight document to write")
    parser.add_argument("--minutes", type=float, default=50.0, help="training time budget")
    parser.add_argument("--threads", type=int, default=3)
    parser.add_argument("--clips", type=int, default=512, help="training clips of about a second")
    parser.add_argument("--validate-every", type=float, default=5.0, help="minutes between validations")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--initial", help="a weight document to continue from instead of random weights")
    parser.add_argument("--peak-rate", type=float, default=4e-3, help="the learning rate's peak")
    parser.add_argument("--floor-rate", type=float, default=1e-4, help="the learning rate at the end")
    args = parser.parse_args()

    torch.set_num_threads(args.threads)
    torch.manual_seed(args.seed)
    rng = np.random.default_rng(args.seed)
    started = time.time()

    level = effects.output_level(args.model)
    train_inputs = signals.training_set(args.clips)
    train_targets = effects.target(args.model, train_inputs, level).astype(np.float32)
    valid_inputs = signals.validation_set()
    valid_targets = effects.target(args.model, valid_inputs, level)
    print(f"model {args.model}: output level {level:.6f}, data ready in {time.time() - started:.0f} s", flush=True)

    network = load_document(args.initial) if args.initial else AmpNetwork()
    optimiser = torch.optim.Adam(network.parameters(), lr=learning_rate(0, 0, args.peak_rate, args.floor_rate))
    averaged = copy.deepcopy(network)
    loss = loss_function(args.model)
    best = (math.inf, math.inf, None)
    budget = args.minutes * 60
    training_started = time.time()
    last_validation = training_started
    step = 0

    def check(elapsed):
        nonlocal best
        plain, emphasised = validate(averaged, valid_inputs, valid_targets)
        print(f"{elapsed / 60:6.1f} min step {step:6d}: validation ESR {plain:.5f}, pre-emphasised {emphasised:.5f}",
              flush=True)
        if plain < best[0]:
            best = (plain, emphasised, copy.deepcopy(averaged.state_dict()))
            save_document(averaged, args.output)

    if args.initial:
        # The starting weights stand as the best so far, so continuing can only improve on them.
        check(0.0)

    while time.time() - training_started < budget:
        order = rng.permutation(len(train_inputs))
        for first in range(0, len(order) - BATCH + 1, BATCH):
            batch = order[first:first + BATCH]
            x = torch.from_numpy(train_inputs[batch]).unsqueeze(-1)
            y = torch.from_numpy(train_targets[batch]).unsqueeze(-1)
            energies = chunk_energies(y)
            # Every clip starts from a cleared state, as the plug-in does, so the network also
            # learns to start up, not only to run on.
            state = None
            running = 0.0
            for start in range(0, x.shape[1], CHUNK):
                elapsed = time.time() - training_started
                for group in optimiser.param_groups:
                    group["lr"] = learning_rate(elapsed / budget, step, args.peak_rate, args.floor_rate)
                output, state = network(x[:, start:start + CHUNK], state)
                error = loss(output, y[:, start:start + CHUNK], energies)
                optimiser.zero_grad()
                error.backward()
                torch.nn.utils.clip_grad_norm_(network.parameters(), 1.0)
                optimiser.step()
                with torch.no_grad():
                    for average, trained in zip(averaged.parameters(), network.parameters()):
                        average.lerp_(trained, AVERAGING_RATE)
                state = tuple(s.detach() for s in state)
                running += error.item()
                step += 1
            chunks = math.ceil(x.shape[1] / CHUNK)
            elapsed = time.time() - training_started
            print(f"{elapsed / 60:6.1f} min step {step:6d}: training loss {running / chunks:.5f}", flush=True)
            if elapsed - (last_validation - training_started) > args.validate_every * 60:
                last_validation = time.time()
                check(elapsed)
            if elapsed > budget:
                break

    check(time.time() - training_started)
    plain, emphasised, weights = best
    network.load_state_dict(weights)
    save_document(network, args.output)
    print(f"model {args.model}: trained {(time.time() - training_started) / 60:.1f} min, {step} steps; "
          f"validation ESR {plain:.5f}, pre-emphasised {emphasised:.5f}; wrote {args.output}", flush=True)


if __name__ == "__main__":
    main()
