// The companion's client: owns the companion module as the workbench uses it, loaded once the
// program has drawn its first frame (or ended without one), and the way a command's words
// become facts or a refusal. The words always carry --json; a status other than 0 is the
// command line's one-line refusal, and an output that is not that command's JSON is refused.
// Long searches run in a worker (companion.js started as one), one at a time.

import { startCompanion } from '../companion.js';
import { firstFrame } from '../program/frames.js';

// The started module's runner: run(words) gives { status, output, error } as the command line
// would, colourTable() its table of colours and band roles. The tests import it from here.
export const companion = firstFrame.then(() => startCompanion());

// A refusal as the command line prints it, and the option it is about (null for none): under
// --json it is an object whose message follows "ohmchromatix: " in the plain line.
function refusalOf(error, status) {
  try {
    const { message, option } = JSON.parse(error);
    if (typeof message === 'string') return { refusal: `ohmchromatix: ${message}`, option: option ?? null };
  } catch {
    // Not JSON: shown as it came.
  }
  return { refusal: error.trim() || `ohmchromatix: status ${status}`, option: null };
}

// The facts or the refusal in the outcome of `words` run with --json: { facts } or
// { refusal, option }.
export function answerFor(words, { status, output, error }) {
  if (status !== 0) return refusalOf(error, status);
  try {
    const facts = JSON.parse(output);
    if (facts && facts.command === words[0]) return { facts };
  } catch {
    // Not JSON: a word the command line took as something other than a value (--help).
  }
  return { refusal: `ohmchromatix: ${words[0]}: '${words[1]}' is not a value`, option: null };
}

// A command's JSON, or its refusal, on the page's thread.
export function ask(runner, words) {
  return answerFor(words, runner.run([...words, '--json']));
}

// Runs commands in a worker (companion.js started as one), one at a time: a newer search
// supersedes one still running, whose worker is stopped (its answer is no longer wanted) and
// replaced. The promise gives the outcome, or null for a superseded search; its `via` says who
// answered: "worker", or "page" where no worker could start and the module here answered.
export function workerRunner(runner) {
  let worker = null;
  let usable = typeof Worker === 'function';
  let running = null; // { id, words, resolve }
  let lastId = 0;
  const finish = (outcome) => {
    const { resolve } = running;
    running = null;
    resolve(outcome);
  };
  // The worker could not load its script or the module: this thread answers from now on.
  const fallBack = () => {
    usable = false;
    worker?.terminate();
    worker = null;
    if (running) finish({ ...runner.run(running.words), via: 'page' });
  };
  function spawn() {
    worker = new Worker(new URL('../companion.js', import.meta.url), { type: 'module' });
    worker.addEventListener('message', ({ data }) => {
      if (!running || data.id !== running.id) return;
      if (data.failed) fallBack();
      else finish({ status: data.status, output: data.output, error: data.error, via: 'worker' });
    });
    worker.addEventListener('error', fallBack);
  }
  return (words) => new Promise((resolve) => {
    if (running) {
      finish(null);
      worker?.terminate();
      worker = null;
    }
    running = { id: ++lastId, words, resolve };
    if (usable && !worker) {
      try {
        spawn();
      } catch {
        usable = false;
      }
    }
    if (!usable) return finish({ ...runner.run(words), via: 'page' });
    worker.postMessage({ id: running.id, words });
  });
}
