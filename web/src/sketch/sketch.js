// The model sketch beside the forms: the pile, its sections, the soil layers, slope and batter,
// the head loading and fixity, drawn to scale in SVG, with the deflected shape of the first load
// case after a run. Layer boundaries can be dragged, layers and sections clicked to open their
// form, and the pile head clicked to cycle the head condition of the first load case.

import './sketch.css';
import { buildModel } from './model.js';
import { computeLayout } from './layout.js';
import { drawSoil } from './draw-soil.js';
import { drawPile } from './draw-pile.js';
import { drawLoads, headLoading } from './draw-loads.js';
import {
  autoDeflectionScale,
  deflectedPoints,
  firstCaseShape,
  magnificationNeedsRefit,
} from './deflection.js';
import { boundaryEdits, snapBoundaryDepth } from './boundary.js';
import { nextHeadConditionEdits } from './head.js';
import { addSvg, pointList, svgElement } from './svg.js';
import { boundaryStep, formatValue } from './units.js';

const DEFAULT_SIZE = { width: 420, height: 720 };
/** Slider positions are log10 of the magnification. */
const SLIDER_MIN = 0;
const SLIDER_MAX = 5;
/** Pointer travel below which a press on a boundary counts as a click, px. */
const CLICK_TOLERANCE_PX = 3;

function buildDom(container) {
  const root = document.createElement('div');
  root.className = 'sketch-root';
  const svg = svgElement('svg', { class: 'sketch-svg', role: 'img', 'aria-label': 'Model sketch' });
  const groups = {};
  for (const name of ['soil', 'pile', 'deflection', 'loads', 'handles']) {
    groups[name] = addSvg(svg, 'g', { class: `sketch-${name}-group` });
  }
  const controls = document.createElement('div');
  controls.className = 'sketch-controls';
  const label = document.createElement('label');
  const labelText = document.createElement('span');
  const slider = document.createElement('input');
  slider.type = 'range';
  slider.min = String(SLIDER_MIN);
  slider.max = String(SLIDER_MAX);
  slider.step = '0.05';
  slider.className = 'sketch-deflection-scale';
  slider.disabled = true;
  label.append(labelText, slider);
  const caption = document.createElement('span');
  caption.className = 'sketch-caption';
  controls.append(label, caption);
  root.append(svg, controls);
  container.appendChild(root);
  return { root, svg, groups, slider, labelText, caption };
}

/**
 * A copy of the input with one value set (undefined removes the key); only the objects along
 * the path are copied, the rest is shared.
 */
function withValue(input, path, value) {
  const keys = path.match(/[^.[\]]+/g);
  const copy = Array.isArray(input) ? input.slice() : { ...input };
  let target = copy;
  for (let i = 0; i < keys.length - 1; i++) {
    const key = keys[i];
    const next = target[key];
    target[key] = Array.isArray(next) ? next.slice() : { ...next };
    target = target[key];
  }
  const last = keys[keys.length - 1];
  if (value === undefined) delete target[last];
  else target[last] = value;
  return copy;
}

/**
 * Create the model sketch in a container.
 * @param {HTMLElement} container
 * @param {{onSetValue?: function(string, *): void, onSelect?: function(string): void}} callbacks
 *   onSetValue(path, value) for every edit made in the sketch (value undefined: remove the key);
 *   onSelect(path) when a layer or section is clicked
 * @returns {{update: function(object, object|null): void,
 *   setDeflectionScale: function(number|null): void}}
 */
export function createSketch(container, callbacks = {}) {
  const onSetValue = callbacks.onSetValue || (() => {});
  const onSelect = callbacks.onSelect || (() => {});
  const dom = buildDom(container);
  const state = {
    input: null,
    results: null,
    model: null,
    layout: null,
    magnification: null,
    magnificationSystem: null,
    magnificationChosen: false,
    size: { width: 0, height: 0 },
    drag: null,
    suppressClick: false,
  };

  function measure() {
    const rect = dom.svg.getBoundingClientRect();
    state.size = {
      width: Math.round(rect.width) || DEFAULT_SIZE.width,
      height: Math.round(rect.height) || DEFAULT_SIZE.height,
    };
  }

  function drawDeflection(shape) {
    const group = dom.groups.deflection;
    if (!shape) {
      delete dom.svg.dataset.deflectionScale;
      return;
    }
    const { scale } = state.layout;
    const outgrown =
      !state.magnificationChosen &&
      state.magnification !== null &&
      magnificationNeedsRefit(shape.maxAbs, scale, state.magnification, state.size.width);
    const newSystem = state.magnificationSystem !== state.model.system;
    if (state.magnification === null || newSystem || outgrown) {
      state.magnification = autoDeflectionScale(shape.maxAbs, scale, state.size.width);
      state.magnificationSystem = state.model.system;
    }
    dom.svg.dataset.deflectionScale = String(state.magnification);
    addSvg(group, 'polyline', {
      class: 'sketch-deflected',
      'data-role': 'deflected',
      points: pointList(deflectedPoints(shape, state.layout, state.magnification)),
    });
  }

  function updateControls(shape) {
    const hasShape = shape !== null;
    dom.slider.disabled = !hasShape;
    if (hasShape) dom.slider.value = String(Math.log10(state.magnification));
    dom.labelText.textContent = hasShape
      ? `deflection × ${formatValue(state.magnification)} `
      : 'deflection (after a run) ';
    const factor = state.layout.widthFactor;
    dom.caption.textContent =
      factor > 1.05
        ? `Drawn to scale, except the pile width: ×${formatValue(Number(factor.toPrecision(2)))}.`
        : 'Drawn to scale.';
  }

  /** Selector of the focused sketch element, to focus its replacement after a redraw. */
  function focusedSelector() {
    const active = document.activeElement;
    if (!active || !dom.svg.contains(active)) return null;
    for (const name of ['data-boundary', 'data-role', 'data-path']) {
      const value = active.getAttribute(name);
      if (value !== null) return `[${name}="${value}"]`;
    }
    return null;
  }

  function redraw() {
    if (!state.input) return;
    const focused = focusedSelector();
    if (!state.size.width) measure();
    const { width, height } = state.size;
    dom.svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    state.model = buildModel(state.input);
    state.layout = computeLayout(state.model, width, height);
    for (const name in dom.groups) dom.groups[name].replaceChildren();
    drawSoil(dom.groups.soil, dom.groups.handles, state.model, state.layout);
    const halfWidth = drawPile(dom.groups.pile, state.model, state.layout);
    const loading = headLoading(state.input, state.results);
    drawLoads(dom.groups.loads, loading, state.model, state.layout, halfWidth);
    const shape = state.results ? firstCaseShape(state.results, state.model.system) : null;
    drawDeflection(shape);
    updateControls(shape);
    if (state.drag) {
      const handle = dom.groups.handles.querySelector(`[data-boundary="${state.drag.index}"]`);
      if (handle) handle.classList.add('dragging');
    }
    if (focused) {
      const replacement = dom.svg.querySelector(focused);
      if (replacement) replacement.focus({ preventScroll: true });
    }
  }

  function applyEdits(edits) {
    for (const [path, value] of edits) state.input = withValue(state.input, path, value);
    redraw();
    for (const [path, value] of edits) onSetValue(path, value);
  }

  function svgY(event) {
    const matrix = dom.svg.getScreenCTM();
    if (!matrix) return event.clientY;
    const point = new DOMPoint(event.clientX, event.clientY).matrixTransform(matrix.inverse());
    return point.y;
  }

  function onPointerDown(event) {
    const handle = event.target.closest && event.target.closest('[data-boundary]');
    if (!handle || !state.model || event.button !== 0) return;
    const index = Number(handle.getAttribute('data-boundary'));
    state.drag = { index, pointerId: event.pointerId, startY: event.clientY, moved: false };
    dom.svg.setPointerCapture(event.pointerId);
    handle.classList.add('dragging');
    event.preventDefault();
  }

  function onPointerMove(event) {
    const drag = state.drag;
    if (!drag || event.pointerId !== drag.pointerId) return;
    if (Math.abs(event.clientY - drag.startY) > CLICK_TOLERANCE_PX) drag.moved = true;
    if (!drag.moved) return;
    const layers = state.model.layers;
    const depth = snapBoundaryDepth(
      state.layout.yToDepth(svgY(event)),
      layers[drag.index - 1].top,
      layers[drag.index].bottom,
      boundaryStep(state.model.system),
    );
    if (depth === null || depth === layers[drag.index].top) return;
    applyEdits(boundaryEdits(drag.index, depth));
  }

  function onPointerUp(event) {
    const drag = state.drag;
    if (!drag || event.pointerId !== drag.pointerId) return;
    state.drag = null;
    // The click that ends a drag (fired in the same task as pointerup, when the browser fires
    // one at all) must not select the layer under the pointer.
    if (drag.moved) {
      state.suppressClick = true;
      setTimeout(() => {
        state.suppressClick = false;
      }, 0);
    }
    if (dom.svg.hasPointerCapture(event.pointerId)) dom.svg.releasePointerCapture(event.pointerId);
    redraw();
  }

  function activate(target) {
    if (target.getAttribute('data-role') === 'head') {
      const load = Array.isArray(state.input.loads) ? state.input.loads[0] : undefined;
      if (load) applyEdits(nextHeadConditionEdits(load, 0, state.model.system));
      return;
    }
    onSelect(target.getAttribute('data-path'));
  }

  function onClick(event) {
    if (state.suppressClick) {
      state.suppressClick = false;
      return;
    }
    const target = event.target.closest && event.target.closest('[data-role="head"], [data-path]');
    if (target && state.input) activate(target);
  }

  /** Keyboard use: Enter or Space acts as a click; arrow keys move a focused boundary. */
  function onKeyDown(event) {
    if (!state.model) return;
    const handle = event.target.closest && event.target.closest('[data-boundary]');
    if (handle && (event.key === 'ArrowUp' || event.key === 'ArrowDown')) {
      const index = Number(handle.getAttribute('data-boundary'));
      const layers = state.model.layers;
      const step = boundaryStep(state.model.system);
      const move = (event.key === 'ArrowDown' ? 1 : -1) * step * (event.shiftKey ? 10 : 1);
      const depth = snapBoundaryDepth(
        layers[index].top + move,
        layers[index - 1].top,
        layers[index].bottom,
        step,
      );
      if (depth !== null && depth !== layers[index].top) applyEdits(boundaryEdits(index, depth));
      event.preventDefault();
      return;
    }
    const target = event.target.closest && event.target.closest('[data-role="head"], [data-path]');
    if (target && (event.key === 'Enter' || event.key === ' ')) {
      activate(target);
      event.preventDefault();
    }
  }

  function onSlider() {
    state.magnification = Number((10 ** Number(dom.slider.value)).toPrecision(2));
    state.magnificationChosen = true;
    redraw();
  }

  dom.svg.addEventListener('pointerdown', onPointerDown);
  dom.svg.addEventListener('pointermove', onPointerMove);
  dom.svg.addEventListener('pointerup', onPointerUp);
  dom.svg.addEventListener('pointercancel', onPointerUp);
  dom.svg.addEventListener('click', onClick);
  dom.svg.addEventListener('keydown', onKeyDown);
  dom.slider.addEventListener('input', onSlider);
  if (typeof ResizeObserver === 'function') {
    new ResizeObserver(() => {
      const before = state.size;
      measure();
      if (before.width !== state.size.width || before.height !== state.size.height) redraw();
    }).observe(dom.svg);
  }

  return {
    /**
     * Redraw for a new input and, when there are results of it, the deflected shape.
     * @param {object} input JSON input object (not modified)
     * @param {object|null} results parsed results object, or null
     */
    update(input, results) {
      state.input = input;
      state.results = results || null;
      redraw();
    },
    /**
     * Magnification of the drawn deflections; null or 0 returns to the automatic scale.
     * @param {number|null} factor
     */
    setDeflectionScale(factor) {
      state.magnification = factor > 0 ? factor : null;
      state.magnificationChosen = factor > 0;
      redraw();
    },
  };
}
