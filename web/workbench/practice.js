// The section "Practice" (#practice): rounds of 20 questions, each a step of `quiz --json
// --progress P [--answer TEXT]` in the searches' module (in the section's worker), so
// questions, verdicts, worked readings and the Leitner boxes are the command line's; the page
// words them from the step's facts, in the reader's language. A read question draws a resistor (its colours named
// on request) and takes a value typed or one of four; a code question gives a value and takes
// its colours from band lists. The progress is kept by practice-store.js. Fragment: seed, and
// the settings where not the defaults: quiz (kind), qbands, qseries, decades, with.

import { answerFor } from './client.js';
import { meaning, roleName } from './colours.js';
import { byId, element, setInvalid } from './dom.js';
import { drawResistor } from './drawing.js';
import { choose, keptParameters } from './fragment.js';
import { colourName, decimal, onLanguage, t, tc, tn } from './i18n.js';
import { exportProgress, forgetProgress, freshProgress, keepProgress, loadProgress, readProgressFile } from './practice-store.js';

const roundLength = 20;
const decades = [
  ['0R1', '0.1 Ω'], ['1', '1 Ω'], ['10', '10 Ω'], ['100', '100 Ω'], ['1k', '1 kΩ'], ['10k', '10 kΩ'],
  ['100k', '100 kΩ'], ['1M', '1 MΩ'], ['10M', '10 MΩ'], ['100M', '100 MΩ'], ['1G', '1 GΩ'],
];
const mostBands = 6;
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

  // The decades' choices, written as the language in use writes numbers (0,1 Ω).
  function fillDecades() {
    for (const [select, chosen] of [[fields.lowest, fields.lowest.value || '1'], [fields.highest, fields.highest.value || '1M']]) {
      select.replaceChildren(...decades.map(([value, text]) => element('option', { value }, decimal(text))));
      select.value = chosen;
    }
  }
  fillDecades();
  // Six band slots always, the unused ones kept hidden in their place.
  const bandSelects = [];
  for (let position = 1; position <= mostBands; ++position) {
    const select = element('select', { id: `practice-band-${position}`, 'aria-describedby': 'practice-prompt' });
    const slot = element('p', { class: 'field' }, element('label', { for: select.id }, t('Band %s', position)), select);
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
  let verdictShown = null; // { facts, question, given, time } of the verdict on show
  let storeWords = null; // () => the message about the progress kept, in the language in use
  const sayAboutStore = (words) => {
    storeWords = words;
    storeMessage.textContent = words();
  };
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

  // A colour's name, with its letter code where hints are on: "red (RD)".
  const colourWords = (name) => (hints() ? t('%1$s (%2$s)', colourName(name), byName.get(name)?.code ?? '?') : colourName(name));
  const colourText = (names) => names.map(colourWords).join(', ');

  // TRANSLATORS: a colour's name and what it stands for in its band ("violet 7", "red ×100").
  const bandWords = (name, role) => tc('band and meaning', '%1$s %2$s', colourName(name), meaning(byName.get(name), role) ?? '');
  const figuresOf = (count) => roles[count].filter((role) => role.endsWith('figure')).length;

  // The reading of a question's code, band by band: "yellow 4, violet 7, red ×100: 4.7 kΩ; gold ±5 %".
  function workedWords(question) {
    const count = question.band_count;
    const figures = figuresOf(count);
    const says = (position) => bandWords(question.colours[position], roles[count][position]);
    const value = Array.from({ length: figures + 1 }, (_, position) => says(position)).join(', ');
    let text = t('%1$s: %2$s', value, decimal(question.value.text));
    if (count === 3) text = t('%1$s; no tolerance band: %2$s', text, decimal('±20 %'));
    for (let position = figures + 1; position < count; ++position) text = `${text}; ${says(position)}`;
    return question.shown_from_other_end ? t('read from the other end: %s', text) : text;
  }

  // A fact of the boxes ({ fact: "figure:red", text }) in words: "red as a figure (2)".
  function factWords({ fact, text }) {
    const [kind, name] = fact.split(':');
    const colour = byName.get(name);
    if (!colour) return decimal(text);
    const as = (role) => meaning(colour, role) ?? '';
    switch (kind) {
      case 'figure': return t('%1$s as a figure (%2$s)', colourName(name), as('first figure'));
      case 'multiplier': return t('%1$s as a multiplier (%2$s)', colourName(name), as('multiplier'));
      case 'tolerance': return t('%1$s as a tolerance (%2$s)', colourName(name), as('tolerance'));
      case 'tempco': return t('%1$s as a temperature coefficient (%2$s)', colourName(name), as('temperature coefficient'));
      default: return decimal(text);
    }
  }

  // The faults of a wrong answer other than its bands misread (the feedback's clauses between
  // "you gave ..." and "the reading: ..."), in words.
  function otherFaults(feedback) {
    const [head] = feedback.split('; the reading: ');
    return head.split('; ').slice(1).filter((clause) => !clause.startsWith('misread: ')).map((clause) => {
      let found = /^without a tolerance band the tolerance is (.+)$/.exec(clause);
      if (found) return t('without a tolerance band the tolerance is %s', decimal(found[1]));
      if (clause === 'only 6 bands have a temperature coefficient') return t('only 6 bands have a temperature coefficient');
      found = /^(\d+) bands cannot carry (.+)$/.exec(clause);
      if (found) return t('%1$s bands cannot carry %2$s', found[1], decimal(found[2]));
      return clause;
    });
  }

  // What the learner gave: the colours chosen, the choice's value, or the text typed.
  function givenWords(question, given) {
    if (given.colours) return given.colours.map(colourName).join(' ');
    const value = given.choice === null ? given.typed : decimal(question.choices[given.choice].text);
    return [value, given.tolerance].filter(Boolean).join(' ');
  }

  // The verdict on an answer, its bands misread named with what they stand for, the reading and
  // the time taken; and the score where the round is over.
  function verdictWords({ facts, question, given, time }) {
    const { verdict } = facts;
    const worked = workedWords(question);
    const took = timeText(time);
    let text;
    if (verdict.right) text = t('Right: %1$s (%2$s)', worked, took);
    else {
      const count = question.band_count;
      const misread = verdict.misread.map((number) => {
        const role = roles[count][number - 1];
        const right = bandWords(question.colours[number - 1], role);
        const chosen = given.colours?.[number - 1];
        if (!chosen) return t('band %1$s (%2$s)', number, right);
        const was = meaning(byName.get(chosen), role) === null ? t('%s, which cannot be that band', colourName(chosen)) : bandWords(chosen, role);
        return t('band %1$s (%2$s, not %3$s)', number, right, was);
      });
      text = t('Wrong: you gave %s', givenWords(question, given));
      if (misread.length) text = t('%1$s; misread: %2$s', text, misread.join(', '));
      for (const fault of otherFaults(verdict.feedback)) text = `${text}; ${fault}`;
      text = t('%1$s; the reading: %2$s (%3$s)', text, worked, took);
    }
    if (facts.round_over) text = `${text} ${t('Round over: %1$s of %2$s right.', facts.score.right, facts.score.asked)}`;
    return text;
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
    if (!done && question.kind === 'read' && !saying()) {
      // TRANSLATORS: "Say the colours" is the name of the button beside the drawing.
      drawing.setAttribute('aria-label', tn('Resistor with %s band; the Say the colours button names them', 'Resistor with %s bands; the Say the colours button names them', count, count));
    } else if (!done && question.kind === 'code') {
      drawing.setAttribute('aria-label', tn('Resistor with %s band, as you choose them', 'Resistor with %s bands, as you choose them', count, count));
    }
    // The colours' line takes its place only while the learner asks for it.
    $('colours').hidden = !saying();
    $('colours').textContent = saying() && question.kind === 'read' ? t('Colours from the left: %s.', colourText(question.shown)) : '';
  }

  function promptOf(question) {
    const count = question.band_count;
    const { number } = question;
    if (question.kind === 'read') {
      if (!question.asks_tolerance) return t('Question %1$s: the value of this %2$s-band resistor?', number, count);
      if (question.temperature_coefficient) return t('Question %1$s: the value, tolerance and temperature coefficient of this %2$s-band resistor?', number, count);
      return t('Question %1$s: the value and tolerance of this %2$s-band resistor?', number, count);
    }
    const of = [question.value.text];
    if (question.asks_tolerance && count >= 4) of.push(question.tolerance.text);
    if (question.asks_tolerance && question.temperature_coefficient) of.push(question.temperature_coefficient.text);
    const value = decimal(of.join(' '));
    if (question.answer_bands === count) return tn('Question %1$s: %2$s on %3$s band: all %3$s colours?', 'Question %1$s: %2$s on %3$s bands: all %3$s colours?', count, number, value, count);
    return tn('Question %1$s: %2$s on %3$s band: the %4$s colours of the figures and multiplier?',
      'Question %1$s: %2$s on %3$s bands: the %4$s colours of the figures and multiplier?', count, number, value, count, question.answer_bands);
  }

  const choiceWords = (choice, index) => t('%1$s: %2$s', 'abcd'[index], decimal(choice.text));

  function showReadForm(question) {
    valueField.value = '';
    toleranceField.value = '';
    showIn($('tolerance-field'), question.asks_tolerance);
    toleranceField.disabled = !question.asks_tolerance;
    choices.replaceChildren(choices.querySelector('legend'), ...question.choices.map((choice, index) => {
      const letter = 'abcd'[index];
      return element('button', { type: 'button', 'data-choice': letter, 'aria-describedby': 'practice-prompt practice-colours' }, choiceWords(choice, index));
    }));
  }

  // `keep`: the colours chosen so far stay (the same question in other words).
  function showCodeForm(question, keep = false) {
    const count = question.band_count;
    bandSelects.forEach((select, position) => {
      const used = position < question.answer_bands;
      showIn(select.parentElement, used);
      select.disabled = !used;
      if (!used) return;
      const role = roles[count][position];
      const chosen = select.value;
      select.labels[0].textContent = t('Band %1$s: %2$s', position + 1, roleName(role));
      select.replaceChildren(element('option', { value: '' }, t('Choose a colour')),
        ...colours.filter((colour) => meaning(colour, role) !== null)
          .map((colour) => element('option', { value: colour.name }, colourWords(colour.name))));
      select.value = keep ? chosen : '';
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
    $('round').textContent = facts.round_over ? t('Round over · seed %1$s · %2$s right of %3$s', seed, right, done)
      : t('Question %1$s of %2$s · seed %3$s · %4$s right of %5$s', facts.question.number, roundLength, seed, right, done);
    kept.keep([...roundParameters()]);
  }

  // Shows the question of a step (or the score, when the round is over).
  function showStep(facts) {
    step = facts;
    answered = null;
    verdictShown = null;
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
    return quiz(words(), ({ facts, shown: refusal, option }) => {
      settingsError.textContent = refusal ?? '';
      if (refusal && option === '--progress') {
        // What local storage held is no progress: practice starts afresh.
        sayAboutStore(() => t('The progress kept in this browser could not be read, so it starts afresh (%s).', refusal));
        progress = freshProgress;
        return refresh(after);
      }
      if (refusal) $('prompt').textContent = t('No questions for these settings.');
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
    $('score-text').textContent = t('You answered %1$s of %2$s right, in %3$s.', right, done, timeText(roundTime));
    $('weak').textContent = facts.weak.length ? t('Still weak: %s.', facts.weak.map(factWords).join(', ')) : t('Nothing is still weak.');
  }

  // `given`: what the learner gave, for the verdict's words (givenWords).
  function answer(text, given, field, error) {
    // An answer is to the question on show, so none while a step is on its way.
    if (pending) return;
    quiz(words(['--answer', text]), (outcome) => showVerdict(outcome, given, field, error));
  }

  function showVerdict({ facts, shown: refusal }, given, field, error) {
    if (refusal) {
      setInvalid(field, error, refusal);
      return;
    }
    const time = performance.now() - shownAt;
    roundTime += time;
    progress = JSON.stringify(facts.progress);
    keepProgress(progress);
    answered = facts;
    verdictShown = { facts, question: step.question, given, time };
    verdictText.className = facts.verdict.right ? 'right' : 'wrong';
    verdictText.textContent = verdictWords(verdictShown);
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
      setInvalid(valueField, $('read-error'), t('Type the value, or choose one of the four.'));
      valueField.focus();
      return;
    }
    const tolerance = toleranceField.disabled ? '' : toleranceField.value.trim();
    answer([value, tolerance].filter(Boolean).join(' '), { typed: value, choice: null, tolerance }, valueField, $('read-error'));
  });
  choices.addEventListener('click', (event) => {
    const letter = event.target.closest('button')?.dataset.choice;
    if (!letter || answered) return;
    const tolerance = toleranceField.disabled ? '' : toleranceField.value.trim();
    answer([letter, tolerance].filter(Boolean).join(' '), { choice: 'abcd'.indexOf(letter), tolerance }, valueField, $('read-error'));
  });
  codeForm.addEventListener('submit', (event) => {
    event.preventDefault();
    const chosen = bandSelects.slice(0, step.question.answer_bands);
    const missing = chosen.findIndex((select) => !select.value);
    if (missing >= 0) {
      setInvalid(chosen[missing], $('code-error'), t('Choose a colour for band %s.', missing + 1));
      chosen[missing].focus();
      return;
    }
    const names = chosen.map((select) => select.value);
    answer(names.join(' '), { colours: names }, chosen[0], $('code-error'));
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
      setInvalid(seedField, settingsError, t('A seed is a whole number, as 4711.'));
      return;
    }
    setInvalid(seedField, settingsError, null);
    seed = wanted ? String(Number(wanted)) : randomSeed();
    seedInFragment = true;
    seedField.value = '';
    refreshAndRemember(true);
  });
  // The section's "Copy link" shares this round: its seed goes into the fragment, and the page's
  // address, before workbench.js (whose listener comes after this one) copies the link.
  byId('practice').querySelector('.copy-link').addEventListener('click', () => {
    seedInFragment = true;
    remember();
  });
  sayButton.addEventListener('click', () => {
    sayButton.setAttribute('aria-pressed', String(!saying()));
    if (step?.question && !step.round_over) drawQuestion(step.question, Boolean(answered));
  });

  // A change of language: every text the section wrote, written anew; the fields keep what the
  // learner typed or chose, and the question and its answer stay.
  onLanguage(() => {
    fillDecades();
    bandSelects.forEach((select, position) => { select.labels[0].textContent = t('Band %s', position + 1); });
    if (storeWords) storeMessage.textContent = storeWords();
    if (!step) return;
    if (step.round_over) {
      roundLine(step);
      showScore(step);
    } else {
      const { question } = step;
      roundLine(answered ? { ...answered, question, round_over: false } : step);
      $('prompt').textContent = promptOf(question);
      if (question.kind === 'read') choices.querySelectorAll('button').forEach((button, index) => { button.textContent = choiceWords(question.choices[index], index); });
      else showCodeForm(question, true);
      setEnabled(!answered);
      drawQuestion(question, Boolean(answered));
    }
    if (verdictShown) verdictText.textContent = verdictWords(verdictShown);
  });

  // --- Progress: export, import, reset.

  $('export').addEventListener('click', () => {
    exportProgress(progress);
    sayAboutStore(() => t('Progress exported as %s.', 'ohmchromatix-progress.json'));
  });
  $('import').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (!file) return;
    const { text, reason } = await readProgressFile(file);
    const imported = (outcome) => {
      if (outcome.refusal) {
        const why = outcome.shown;
        sayAboutStore(() => t('Not imported: %s', typeof why === 'function' ? why() : why));
        return;
      }
      progress = JSON.stringify(outcome.facts.progress);
      keepProgress(progress);
      showStep(outcome.facts);
      const { answered: count } = outcome.facts.progress;
      sayAboutStore(() => tn('Imported %1$s: %2$s answer.', 'Imported %1$s: %2$s answers.', count, file.name, count));
    };
    if (text === undefined) imported({ refusal: true, shown: reason });
    else await quiz([...words().slice(0, -1), text], imported);
  });
  $('reset').addEventListener('click', () => {
    if (!window.confirm(t('Forget every answer and box kept for practice in this browser?'))) return;
    forgetProgress();
    progress = freshProgress;
    sayAboutStore(() => t('Progress reset: every fact is in the first box again.'));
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
