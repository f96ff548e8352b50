// The companion's client: owns the companion modules as the workbench uses them and the way a
// command's words become facts or a refusal. The first module (the readings) loads once the
// program has drawn its first frame (or ended without one); a later one (the searches) when a
// section first needs it or the page is idle after the first answers, which is also when the
// service worker is asked to keep the later modules for offline use. companions.js (made by
// the build from src/main/CMakeLists.txt) says which module answers which command. The words
// always carry --json; a status other than 0 is the command line's one-line refusal, and an
// output that is not that command's JSON is refused. Long searches run in a worker (companion.js
// started as one), one at a time for each section.

import { companionModules } from '../companions.js';
import { startCompanion } from '../companion.js';
import { firstFrame } from '../program/frames.js';
import { said, t } from './i18n.js';

const firstModule = companionModules.find((module) => !module.later);
const moduleOf = (command) => companionModules.find((module) => module.commands.includes(command)) ?? firstModule;

// The first module's runner: run(words) gives { status, output, error } as the command line
// would, colourTable() its table of colours and band roles. The tests import it from here.
export const companion = firstFrame.then(() => startCompanion(firstModule.name));

// A runner on this thread for the module that answers `command` (the tests import it too).
const started = new Map([[firstModule.name, companion]]);
export function runnerFor(command) {
  const { name } = moduleOf(command);
  if (!started.has(name)) {
    // A module that could not load is tried again next time.
    started.set(name, firstFrame.then(() => startCompanion(name)).catch((error) => {
      started.delete(name);
      throw error;
    }));
  }
  return started.get(name);
}

// Resolves once the workbench's first answers are shown and the page is idle (workbench.js
// calls pageIdle then); the later modules load from then on.
let idleNow;
export const idle = new Promise((resolve) => { idleNow = resolve; });
export function pageIdle() {
  const whenIdle = typeof requestIdleCallback === 'function'
    ? (run) => requestIdleCallback(run, { timeout: 1000 })
    : (run) => setTimeout(run, 200);
  whenIdle(() => {
    idleNow();
    // The service worker keeps the later modules too, now that the page is usable; a worker of
    // a newer build that takes over later is asked again.
    const workers = navigator.serviceWorker;
    if (!workers) return;
    const askToKeep = () => workers.ready.then((registration) => registration.active?.postMessage('cache later')).catch(() => {});
    askToKeep();
    workers.addEventListener('controllerchange', askToKeep);
  });
}

// Resolves at idle, or earlier when `section` is first used (focus or a pointer inside it).
export function wanted(section) {
  return new Promise((resolve) => {
    idle.then(resolve);
    for (const kind of ['focusin', 'pointerdown']) section.addEventListener(kind, resolve, { once: true });
  });
}

// A refusal as the command line prints it (`refusal`, in English), the message under
// "ohmchromatix: " as the JSON gives it to translate (`said`, null where it gives none), that
// line in the language in use (`shown`) and the option it is about (null for none).
function refusalOf(error, status) {
  try {
    const { message, option, said: given } = JSON.parse(error);
    if (typeof message === 'string') {
      const translatable = given && typeof given === 'object' && typeof given.id === 'string' ? given : null;
      return {
        refusal: `ohmchromatix: ${message}`,
        said: translatable,
        shown: `ohmchromatix: ${translatable ? said(translatable) : message}`,
        option: option ?? null,
      };
    }
  } catch {
    // Not JSON: shown as it came.
  }
  const refusal = error.trim() || `ohmchromatix: status ${status}`;
  return { refusal, said: null, shown: refusal, option: null };
}

// The facts or the refusal in the outcome of `words` run with --json: { facts } or
// { refusal, said, shown, option } (refusalOf).
export function answerFor(words, { status, output, error }) {
  if (status !== 0) return refusalOf(error, status);
  try {
    const facts = JSON.parse(output);
    if (facts && facts.command === words[0]) return { facts };
  } catch {
    // Not JSON: a word the command line took as something other than a value (--help).
  }
  return {
    refusal: `ohmchromatix: ${words[0]}: '${words[1]}' is not a value`,
    said: null,
    shown: `ohmchromatix: ${t("%1$s: '%2$s' is not a value", words[0], words[1])}`,
    option: null,
  };
}

// A command's JSON, or its refusal, on the page's thread (the first module's commands).
export function ask(runner, words) {
  return answerFor(words, runner.run([...words, '--json']));
}

// Runs commands in a worker (companion.js started as one), one at a time: a newer search
// supersedes one still running, whose worker is stopped (its answer is no longer wanted) and
// replaced. The promise gives the outcome, or null for a superseded search; its `via` says who
// answered: "worker", or "page" where no worker could start and the module answered on this
// thread. Each section has its own, so that one section's search never stops another's.
export function workerRunner() {
  let worker = null;
  let usable = typeof Worker === 'function';
  let running = null; // { id, words, resolve }
  let lastId = 0;
  const finish = (outcome) => {
    const { resolve } = running;
    running = null;
    resolve(outcome);
  };
  // Where the module cannot load either (offline before the service worker kept it), the
  // search says so instead of never answering.
  const onPage = async (current) => {
    let outcome;
    try {
      outcome = (await runnerFor(current.words[0])).run(current.words);
    } catch (error) {
      outcome = { status: 1, output: '', error: t('The search could not start: %s', error) };
    }
    if (running === current) finish({ ...outcome, via: 'page' });
  };
  // The worker could not load its script or the module: this thread answers from now on.
  const fallBack = () => {
    usable = false;
    worker?.terminate();
    worker = null;
    if (running) onPage(running);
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
    if (!usable) {
      onPage(running);
      return;
    }
    worker.postMessage({ id: running.id, module: moduleOf(words[0]).name, words });
  });
}
