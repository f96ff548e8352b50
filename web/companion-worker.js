// The companion module off the page's main thread, for the searches that take longer than a
// frame (combine over E192 with 3 parts): each message { id, words } is answered with
// { id, status, output, error }, the command line's outcome for those words. The page keeps
// the page responsive meanwhile and drops the answers it no longer wants.
import { startCompanion } from './companion.js';

const companion = startCompanion();

self.addEventListener('message', async ({ data }) => {
  try {
    const outcome = (await companion).run(data.words);
    self.postMessage({ id: data.id, ...outcome });
  } catch (error) {
    self.postMessage({ id: data.id, failed: String(error) });
  }
});
