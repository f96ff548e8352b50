// The section "Practice" (#practice): rounds of 20 questions, each a step of `quiz --json
// --progress P [--answer TEXT]` in the searches' module (in the section's worker), so
// questions, verdicts, worked readings and the Leitner boxes are the command line's. A read question draws a resistor (its colours named
// on request) and takes a value typed or one of four; a code question gives a value and takes
// its colours from band lists. The progress is kept by practice-store.js. Fragment: seed, and
// the settings where not the defaults: quiz (kind), qbands, qseries, decades, with.

import { answerFor } from './client.js';
import { meaning } from './colours.js';
import { byId, element, setInvalid } from './dom.js';
import { drawResistor } from './drawing.js';
import { choose, keptParameters } from './fragment.js';
import { exportProgress, forgetProgress, freshProgress, keepProgress, loadProgress, readProgressFile } from './practice-store.js';

const roundLength = 20;
const decades = [
  ['0R1', '0.1 Ω'], ['1', '1 Ω'], ['10', '10 Ω'], ['100', '100 Ω'], ['1k', '1 kΩ'], ['10k', '10 kΩ'],
  ['100k', '100 kΩ'], ['1M', '1 MΩ'], ['10M', '10 MΩ'], ['100M', '100 MΩ'], ['1G', '1 GΩ'],
];
const mostBands = 6;
const ordinal = (n) => `${n}${['st', 'nd', 'rd'][n - 1] ?? 'th'}`;
const randomSeed = () => String(1 + Math.floor(Math.random() * 999999));

function timeText(milliseconds) {
  const seconds = Math.round(milliseconds / 1000);
  return seconds < 60 ? `${seconds} s` : `${Math.floor(seconds / 60)} min ${seconds % 60} s`;
}

// Shown or not, keeping its place (visibility), so that nothing moves when a question changes.
const showIn = (part, shown) => { part.dataset.shown = String(shown); };

export function practiceSection({ search, book, remember, wanted }) {
  const $ = (name) => byId(`practice-${name}`);
  const settingsForm = $('settings');
  const fields = { kind: $('kind'), bands: $('bands'), series: $('series'), lowest: $('lowest'), highest: $('highest') };
  const withBoxes = [...$('with').querySelectorAll('input')];
  const seedField = $('seed');
  const settingsError = $('settings-error');
  const stage = $('stage');
  const drawing = $('drawing');
  const readForm = $('read-form');
  const codeForm = $('code-form');
  const valueField = $('value');
  const toleranceField = $('tolerance');
  const choices = $('choices');
  const codeBands = $('code-bands');
  const verdictText = $('verdict');
  const nextButton = $('next');
  const sayButton = $('say');
  const storeMessage = $('store-message');
  const { byName, roles, colours } = book;

  for (const [value, text] of decades) {
    fields.lowest.append(element('option', { value }, text));
    fields.highest.append(element('option', { value }, text));
  }
  fields.lowest.value = '1';
  fields.highest.value = '1M';
  // Six band slots always, the unused ones kept hidden in their place.
  const bandSelects = [];
  for (let position = 1; position <= mostBands; ++position) {
    const select = element('select', { id: `practice-band-${position}`, 'aria-describedby': 'practice-prompt' });
    const slot = element('p', { class: 'field' }, element('label', { for: select.id }, `Band ${position}`), select);
    codeBands.append(slot);
    bandSelects.push(select);
  }

  let seed = null;
  // The seed goes into the page's fragment once the learner has chosen the round (or a link
  // did); one picked at random on opening stays out of links to the other sections.
  let seedInFragment = false;
  let progress = loadProgress() ?? freshProgress;
  let step = null; // the last step's JSON, whose question is on show
  let answered = null; // the step after the question on show was answered
  let shownAt = 0;
  let roundTime = 0;
  let asked = ''; // the seed and settings of the question on show
  let pending = 0; // steps with the companion
  const kept = keptParameters(); // the round's parameters as of the last step accepted

  const settings = () => ({
    kind: fields.kind.value, bands: fields.bands.value, series: fields.series.value,
    decades: `${fields.lowest.value}..${fields.highest.value}`,
    with: withBoxes.filter((box) => box.checked).map((box) => box.value).join(',') || 'none',
  });
  const defaults = { kind: 'mixed', bands: '4', series: 'E24', decades: '1..1M', with: 'none' };
  const fragmentNames = { kind: 'quiz', bands: 'qbands', series: 'qseries', decades: 'decades', with: 'with' };
  const words = (extra = []) => {
    const chosen = settings();
    return ['quiz', '--seed', seed, '--count', String(roundLength), '--kind', chosen.kind, '--bands', chosen.bands,
      '--series', chosen.series, '--decades', chosen.decades, '--with', chosen.with, '--progress', progress, ...extra];
  };
  const hints = () => withBoxes.find((box) => box.value === 'hints').checked;
  const saying = () => sayButton.getAttribute('aria-pressed') === 'true';

  function roundParameters() {
    const parameters = new URLSearchParams({ seed });
    const chosen = settings();
    for (const [name, value] of Object.entries(chosen)) if (value !== defaults[name]) parameters.set(fragmentNames[name], value);
    return parameters;
  }

  // Asks a step of the round in the section's worker and hands its { facts } or { refusal } to
  // `handle` (not where a newer step superseded it); the stage is aria-busy until the newest
  // step has been handled.
  async function quiz(quizWords, handle) {
    ++pending;
    stage.setAttribute('aria-busy', 'true');
    try {
      const outcome = await search([...quizWords, '--json']);
      if (outcome !== null) await handle(answerFor(quizWords, outcome));
    } finally {
      if (--pending === 0) stage.setAttribute('aria-busy', 'false');
    }
  }

  // --- The question on show.

  function colourText(names) {
    return names.map((name) => (hints() ? `${name} (${byName.get(name)?.code ?? '?'})` : name)).join(', ');
  }

  // The drawing of a question: the code as shown, or for a code question the colours chosen so
  // far beside the bands it gives; after the answer, every band with what it stands for.
  function drawQuestion(question, done) {
    const count = question.band_count;
    let bands;
    if (done || question.kind === 'read') {
      bands = question.colours.map((name, position) => ({ colour: name, says: done ? meaning(byName.get(name), roles[count][position]) ?? '' : '' }));
    } else {
      bands = question.colours.map((name, position) => ({ colour: position < question.answer_bands ? bandSelects[position].value : name, says: '' }));
    }
    drawResistor(drawing, bands, byName, question.shown_from_other_end);
    drawing.classList.toggle('no-codes', !done && !hints());
    // Bands not chosen yet are outlines.
    const rects = [...drawing.querySelectorAll('rect.band')];
    const drawn = question.shown_from_other_end ? [...bands].reverse() : bands;
    drawn.forEach((band, index) => { if (!band.colour) rects[index].setAttribute('class', 'band unset'); });
    // The drawing's one name tells no colour of a question unless the learner asks for them.
    if (!done && question.kind === 'read' && !saying()) drawing.setAttribute('aria-label', `Resistor with ${count} bands; Say the colours names them`);
    else if (!done && question.kind === 'code') drawing.setAttribute('aria-label', `Resistor with ${count} bands, as you choose them`);
    // The colours' line takes its place only while the learner asks for it.
    $('colours').hidden = !saying();
    $('colours').textContent = saying() && question.kind === 'read' ? `Colours from the left: ${colourText(question.shown)}.` : '';
  }

  function promptOf(question) {
    const count = question.band_count;
    if (question.kind === 'read') {
      const extra = question.asks_tolerance ? (question.temperature_coefficient ? ', tolerance and temperature coefficient' : ' and tolerance') : '';
      return `Question ${question.number}: the value${extra} of this ${count}-band resistor?`;
    }
    const of = [question.value.text];
    if (question.asks_tolerance && count >= 4) of.push(question.tolerance.text);
    if (question.asks_tolerance && question.temperature_coefficient) of.push(question.temperature_coefficient.text);
    const which = question.answer_bands === count ? `all ${count} colours` : `the ${question.answer_bands} colours of the figures and multiplier`;
    return `Question ${question.number}: ${of.join(' ')} on ${count} bands: ${which}?`;
  }

  function showReadForm(question) {
    valueField.value = '';
    toleranceField.value = '';
    showIn($('tolerance-field'), question.asks_tolerance);
    toleranceField.disabled = !question.asks_tolerance;
    choices.replaceChildren(choices.querySelector('legend'), ...question.choices.map((choice, index) => {
      const letter = 'abcd'[index];
      return element('button', { type: 'button', 'data-choice': letter, 'aria-describedby': 'practice-prompt practice-colours' }, `${letter}: ${choice.text}`);
    }));
  }

  function showCodeForm(question) {
    const count = question.band_count;
    bandSelects.forEach((select, position) => {
      const used = position < question.answer_bands;
      showIn(select.parentElement, used);
      select.disabled = !used;
      if (!used) return;
      const role = roles[count][position];
      select.labels[0].textContent = `Band ${position + 1}: ${role}`;
      select.replaceChildren(element('option', { value: '' }, 'Choose a colour'),
        ...colours.filter((colour) => meaning(colour, role) !== null)
          .map((colour) => element('option', { value: colour.name }, hints() ? `${colour.name} (${colour.code})` : colour.name)));
    });
  }

  function setEnabled(enabled) {
    for (const control of [...readForm.elements, ...codeForm.elements]) {
      if (control.tagName !== 'FIELDSET') control.disabled = !enabled;
    }
    if (enabled) {
      toleranceField.disabled = !step.question.asks_tolerance;
      bandSelects.forEach((select, position) => { select.disabled = position >= step.question.answer_bands; });
    }
  }

  function roundLine(facts) {
    const { asked: done, right } = facts.score;
    const where = facts.round_over ? 'Round over' : `Question ${facts.question.number} of ${roundLength}`;
    $('round').textContent = `${where} · seed ${seed} · ${right} right of ${done}`;
    $('link').href = `#${roundParameters()}`;
    kept.keep([...roundParameters()]);
  }

  // Shows the question of a step (or the score, when the round is over).
  function showStep(facts) {
    step = facts;
    answered = null;
    nextButton.hidden = true;
    verdictText.textContent = '';
    verdictText.className = '';
    setInvalid(valueField, $('read-error'), null);
    for (const select of bandSelects) setInvalid(select, $('code-error'), null);
    roundLine(facts);
    showIn($('score'), facts.round_over);
    showIn($('question'), !facts.round_over);
    if (facts.round_over) return;
    const { question } = facts;
    if (question.number === 1) roundTime = 0;
    const read = question.kind === 'read';
    showIn(readForm, read);
    showIn(codeForm, !read);
    $('prompt').textContent = promptOf(question);
    if (read) showReadForm(question);
    else showCodeForm(question);
    setEnabled(true);
    drawQuestion(question, false);
    shownAt = performance.now();
  }

  const firstControl = () => (step.question?.kind === 'read' ? valueField : step.question ? bandSelects[0] : $('again'));

  // Asks the question under way for the seed and settings (a new round where the seed is new).
  // `after` runs once it is shown.
  function refresh(after = () => {}) {
    asked = JSON.stringify([seed, settings()]);
    return quiz(words(), ({ facts, refusal }) => {
      settingsError.textContent = refusal ?? '';
      if (refusal && refusal.includes('--progress')) {
        // What local storage held is no progress: practice starts afresh.
        storeMessage.textContent = `The progress kept in this browser could not be read, so it starts afresh (${refusal}).`;
        progress = freshProgress;
        return refresh(after);
      }
      if (refusal) $('prompt').textContent = 'No questions for these settings.';
      else showStep(facts);
      after();
      return undefined;
    });
  }

  // A new round or new settings: shown, then in the fragment, the focus on its first control.
  function refreshAndRemember(focus) {
    return refresh(() => {
      remember();
      if (focus && step) firstControl().focus();
    });
  }

  function showScore(facts) {
    const { asked: done, right } = facts.score;
    $('score-text').textContent = `You answered ${right} of ${done} right, in ${timeText(roundTime)}.`;
    $('weak').textContent = facts.weak.length ? `Still weak: ${facts.weak.map((fact) => fact.text).join(', ')}.` : 'Nothing is still weak.';
  }

  function answer(text, field, error) {
    // An answer is to the question on show, so none while a step is on its way.
    if (pending) return;
    quiz(words(['--answer', text]), (outcome) => showVerdict(outcome, field, error));
  }

  function showVerdict({ facts, refusal }, field, error) {
    if (refusal) {
      setInvalid(field, error, refusal);
      return;
    }
    const time = performance.now() - shownAt;
    roundTime += time;
    progress = JSON.stringify(facts.progress);
    keepProgress(progress);
    answered = facts;
    const { verdict } = facts;
    const said = verdict.feedback.replace(/^(right|wrong): /, '');
    let announcement = `${verdict.right ? 'Right' : 'Wrong'}: ${said} (${timeText(time)})`;
    if (facts.round_over) announcement += ` Round over: ${facts.score.right} of ${facts.score.asked} right.`;
    verdictText.className = verdict.right ? 'right' : 'wrong';
    verdictText.textContent = announcement;
    setEnabled(false);
    drawQuestion(step.question, true);
    roundLine({ ...facts, question: step.question, round_over: false });
    if (facts.round_over) {
      showScore(facts);
      step = facts;
      roundLine(facts);
      showIn($('question'), false);
      showIn($('score'), true);
      $('again').focus();
    } else {
      nextButton.hidden = false;
      nextButton.focus();
    }
    // The feedback's place only grows, so a long reading moves nothing up at the next question.
    const feedback = $('feedback');
    feedback.style.minHeight = `${Math.max(feedback.offsetHeight, parseFloat(feedback.style.minHeight) || 0)}px`;
  }

  readForm.addEventListener('submit', (event) => {
    event.preventDefault();
    const value = valueField.value.trim();
    if (!value) {
      setInvalid(valueField, $('read-error'), 'Type the value, or choose one of the four.');
      valueField.focus();
      return;
    }
    answer([value, toleranceField.disabled ? '' : toleranceField.value.trim()].filter(Boolean).join(' '), valueField, $('read-error'));
  });
  choices.addEventListener('click', (event) => {
    const letter = event.target.closest('button')?.dataset.choice;
    if (!letter || answered) return;
    const tolerance = toleranceField.disabled ? '' : toleranceField.value.trim();
    answer([letter, tolerance].filter(Boolean).join(' '), valueField, $('read-error'));
  });
  codeForm.addEventListener('submit', (event) => {
    event.preventDefault();
    const chosen = bandSelects.slice(0, step.question.answer_bands);
    const missing = chosen.findIndex((select) => !select.value);
    if (missing >= 0) {
      setInvalid(chosen[missing], $('code-error'), `Choose a colour for the ${ordinal(missing + 1)} band.`);
      chosen[missing].focus();
      return;
    }
    answer(chosen.map((select) => select.value).join(' '), chosen[0], $('code-error'));
  });
  codeBands.addEventListener('change', () => {
    if (!answered) drawQuestion(step.question, false);
  });
  nextButton.addEventListener('click', () => {
    showStep({ ...answered, verdict: null });
    firstControl().focus();
  });
  $('again').addEventListener('click', () => {
    seed = randomSeed();
    seedInFragment = true;
    refreshAndRemember(true);
  });
  settingsForm.addEventListener('change', (event) => {
    if (event.target === seedField) return;
    seedInFragment = true;
    refreshAndRemember(false);
  });
  settingsForm.addEventListener('submit', (event) => {
    event.preventDefault();
    const wanted = seedField.value.trim();
    if (wanted && !/^\d{1,10}$/.test(wanted)) {
      setInvalid(seedField, settingsError, 'A seed is a whole number, as 4711.');
      return;
    }
    setInvalid(seedField, settingsError, null);
    seed = wanted ? String(Number(wanted)) : randomSeed();
    seedInFragment = true;
    seedField.value = '';
    refreshAndRemember(true);
  });
  // The link holds the round alone (to copy and share); followed here, it puts the round into
  // the page's address beside the other sections' state instead of setting those back.
  $('link').addEventListener('click', (event) => {
    event.preventDefault();
    seedInFragment = true;
    remember();
  });
  sayButton.addEventListener('click', () => {
    sayButton.setAttribute('aria-pressed', String(!saying()));
    if (step?.question && !step.round_over) drawQuestion(step.question, Boolean(answered));
  });

  // --- Progress: export, import, reset.

  $('export').addEventListener('click', () => {
    exportProgress(progress);
    storeMessage.textContent = 'Progress exported as ohmchromatix-progress.json.';
  });
  $('import').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (!file) return;
    const { text, reason } = await readProgressFile(file);
    const imported = (outcome) => {
      if (outcome.refusal) {
        storeMessage.textContent = `Not imported: ${outcome.refusal}`;
        return;
      }
      progress = JSON.stringify(outcome.facts.progress);
      keepProgress(progress);
      showStep(outcome.facts);
      storeMessage.textContent = `Imported ${file.name}: ${outcome.facts.progress.answered} answers.`;
    };
    if (text === undefined) imported({ refusal: reason });
    else await quiz([...words().slice(0, -1), text], imported);
  });
  $('reset').addEventListener('click', () => {
    if (!window.confirm('Forget every answer and box kept for practice in this browser?')) return;
    forgetProgress();
    progress = freshProgress;
    storeMessage.textContent = 'Progress reset: every fact is in the first box again.';
    refresh();
  });

  // The seed of a round under way in the progress kept, or null.
  function keptRoundSeed() {
    try {
      const { round } = JSON.parse(progress);
      return round.asked > 0 && round.asked < roundLength ? String(round.seed) : null;
    } catch {
      return null;
    }
  }

  return {
    save(parameters) {
      const round = new URLSearchParams();
      kept.save(round);
      for (const [name, value] of round) if (name !== 'seed' || seedInFragment) parameters.set(name, value);
    },
    async restore(fragment) {
      choose(fields.kind, fragment.value('quiz'), 'mixed');
      choose(fields.bands, fragment.value('qbands'), '4');
      choose(fields.series, fragment.value('qseries'), 'E24');
      const [lowest, highest] = (fragment.value('decades') ?? '').split('..');
      choose(fields.lowest, lowest, '1');
      choose(fields.highest, highest, '1M');
      const chosen = (fragment.value('with') ?? '').split(',');
      for (const box of withBoxes) box.checked = chosen.includes(box.value);
      const given = fragment.value('seed');
      const fromFragment = given !== null && /^\d{1,10}$/.test(given) && Number(given) <= 0xffffffff;
      if (fromFragment) {
        seed = String(Number(given));
        seedInFragment = true;
      } else seed ??= keptRoundSeed() ?? randomSeed();
      // Back to the same round and settings keeps the question and its answer as they are.
      if (step && asked === JSON.stringify([seed, settings()])) return;
      // The searches' module comes at idle or when Practice is first used, unless a link asks
      // for a round.
      if (!fromFragment && !step) await wanted(byId('practice'));
      await refresh();
    },
  };
}
