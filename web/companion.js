// The companion module (ohmcompanion.js/.wasm, the command line's own code) as the workbench
// uses it, on the page's thread and in its worker: a command's words in, the outcome out.

// A started module's runner: run(words) gives { status, output, error }; colourTable() the
// module's table of colours and band roles.
export async function startCompanion() {
  const { default: createOhmCompanion } = await import('./ohmcompanion.js');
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
// over E192 with 3 parts), it answers each message { id, words } with { id, status, output,
// error }, or { id, failed } when the module could not start.
if (typeof document === 'undefined' && typeof self !== 'undefined' && typeof self.postMessage === 'function') {
  const companion = startCompanion();
  self.addEventListener('message', async ({ data }) => {
    try {
      self.postMessage({ id: data.id, ...(await companion).run(data.words) });
    } catch (error) {
      self.postMessage({ id: data.id, failed: String(error) });
    }
  });
}
