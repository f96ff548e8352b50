// A companion module (ohmcompanion.js/.wasm and the others companions.js lists: the command
// line's own code) as the workbench uses it, on the page's thread and in its worker: a
// command's words in, the outcome out.

import { companionModules } from './companions.js';

// A started module's runner: run(words) gives { status, output, error }; colourTable() the
// module's table of colours and band roles. `name` is one of companions.js.
export async function startCompanion(name) {
  if (!companionModules.some((module) => module.name === name)) throw new Error(`no companion module ${name}`);
  const { default: createOhmCompanion } = await import(`./${name}.js`);
  const module = await createOhmCompanion();
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const text = (address, size) => decoder.decode(module.HEAPU8.subarray(address, address + size));
  const outcome = (status) => ({
    status,
    output: text(module._companion_output(), module._companion_output_size()),
    error: text(module._companion_error(), module._companion_error_size()),
  });
  return {
    // The words of a command line after the program's name, each ended by a NUL.
    run(words) {
      const bytes = encoder.encode(words.map((word) => `${word}\0`).join(''));
      const address = module._companion_alloc(bytes.length);
      module.HEAPU8.set(bytes, address);
      const status = module._companion_run(address, bytes.length);
      module._companion_free(address);
      return outcome(status);
    },
    colourTable() {
      module._companion_colours();
      return JSON.parse(outcome(0).output);
    },
  };
}

// Started as a worker (the workbench's searches that take longer than a frame, such as combine
// over E192 with 3 parts), it answers each message { id, module, words } with { id, status,
// output, error }, or { id, failed } when the module could not start. A message without words
// only starts the module.
if (typeof document === 'undefined' && typeof self !== 'undefined' && typeof self.postMessage === 'function') {
  const started = new Map();
  const companion = (name) => {
    if (!started.has(name)) started.set(name, startCompanion(name));
    return started.get(name);
  };
  self.addEventListener('message', async ({ data }) => {
    try {
      const runner = await companion(data.module);
      if (data.words) self.postMessage({ id: data.id, ...runner.run(data.words) });
    } catch (error) {
      self.postMessage({ id: data.id, failed: String(error) });
    }
  });
}
