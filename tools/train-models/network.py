"""The distortion network and its weight document."""
import json

import torch

HIDDEN = 64
KEY_PREFIX = "_orig_mod."
# The order the documents list their keys in.
DOCUMENT_KEYS = [
    "input_dense.weight",
    "input_dense.bias",
    "gru.weight_ih_l0",
    "gru.weight_hh_l0",
    "gru.bias_ih_l0",
    "gru.bias_hh_l0",
    "gru2.weight_ih_l0",
    "gru2.weight_hh_l0",
    "gru2.bias_ih_l0",
    "gru2.bias_hh_l0",
    "output_dense.weight",
    "output_dense.bias",
]


class AmpNetwork(torch.nn.Module):
    """Dense 1 to 64, two GRU layers of 64, dense 64 to 1; the result is x + network(x)."""

    def __init__(self):
        super().__init__()
        self.input_dense = torch.nn.Linear(1, HIDDEN)
        self.gru = torch.nn.GRU(HIDDEN, HIDDEN, batch_first=True)
        self.gru2 = torch.nn.GRU(HIDDEN, HIDDEN, batch_first=True)
        self.output_dense = torch.nn.Linear(HIDDEN, 1)

    def forward(self, x, state=None):
        """x: (batch, time, 1). Returns the output and the recurrent state to carry on with."""
        first, second = state if state is not None else (None, None)
        y = self.input_dense(x)
        y, first = self.gru(y, first)
        y, second = self.gru2(y, second)
        return x + self.output_dense(y), (first, second)


def save_document(network, path):
    state = network.state_dict()
    document = {KEY_PREFIX + key: state[key].tolist() for key in DOCUMENT_KEYS}
    with open(path, "w", encoding="utf-8") as file:
        json.dump(document, file)


def load_document(path):
    with open(path, encoding="utf-8") as file:
        document = json.load(file)
    network = AmpNetwork()
    state = {key: torch.tensor(document[KEY_PREFIX + key], dtype=torch.float32) for key in DOCUMENT_KEYS}
    network.load_state_dict(state)
    return network


def run(network, signal, clips_at_once=16, chunk=8192):
    """Runs a (clips, samples) array through the network from a cleared state.

    A few clips at a time: this PyTorch's GRU slows down sharply on wider batches."""
    x = torch.as_tensor(signal, dtype=torch.float32).unsqueeze(-1)
    groups = []
    with torch.no_grad():
        for first in range(0, x.shape[0], clips_at_once):
            outputs, state = [], None
            for start in range(0, x.shape[1], chunk):
                y, state = network(x[first:first + clips_at_once, start:start + chunk], state)
                outputs.append(y)
            groups.append(torch.cat(outputs, dim=1))
    return torch.cat(groups).squeeze(-1).numpy()
