// Practice's progress in the browser: owns where it is kept (local storage, written only once
// the learner has answered, imported or reset), its export as a small JSON file and the reading
// of a file to import. The progress is the command line's own JSON (quiz --progress); the
// companion checks it, so nothing here reads what is inside.

import { t } from './i18n.js';

const storageKey = 'ohmchromatix-practice-progress';
// A progress file of every fact of E96 over nine decades is some 30 kB; a larger file is no
// progress of this page's.
const largestImport = 256 * 1024;

// The progress of a learner who has answered nothing.
export const freshProgress = '{"version":1,"answered":0,"boxes":{},"reviews":[],"round":{"seed":0,"asked":0,"right":0,"missed":[]}}';

// Local storage may be switched off, full or refused (a private window): then the progress lives
// as long as the page does.
export function loadProgress() {
  try {
    return localStorage.getItem(storageKey);
  } catch {
    return null;
  }
}

export function keepProgress(text) {
  try {
    localStorage.setItem(storageKey, text);
  } catch {
    // Kept in the page only.
  }
}

export function forgetProgress() {
  try {
    localStorage.removeItem(storageKey);
  } catch {
    // Nothing was kept.
  }
}

// Offers the progress as a file to download.
export function exportProgress(text) {
  const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = 'ohmchromatix-progress.json';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

// The text of a chosen file, or the reason it is not read (a function giving it in the
// language in use, for the page to say it again after a change of language).
export async function readProgressFile(file) {
  const { name, size } = file;
  if (size > largestImport) return { reason: () => t('%1$s is %2$s kB, larger than any progress file (256 kB at most)', name, Math.ceil(size / 1024)) };
  try {
    return { text: await file.text() };
  } catch (error) {
    return { reason: () => t('%1$s could not be read: %2$s', name, error.message) };
  }
}
