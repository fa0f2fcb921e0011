// Drawing of the pile-head loading of the first load case: shear across the axis, axial thrust
// along it, the moment as a curved arrow, an imposed head deflection as a displaced ghost of the
// head, and the head fixity as a symbol (clamp for a zero slope, coil for a rotational spring).
// The values are listed beside the head; the arrows carry only their symbols.

import { addArrow, addSvg, pointList } from './svg.js';
import { headConditionName } from './head.js';
import { formatValue, unitLabel } from './units.js';

const ARROW_PX = 56;

/**
 * The head loading to draw: loads[0] of the input or, in an LRFD run without load cases, the
 * factored loads of combination 1 from the results (shear and moment given).
 * @param {object} input
 * @param {object|null} results
 * @returns {object|null} {condition, values, caption}
 */
export function headLoading(input, results) {
  const load = input && Array.isArray(input.loads) ? input.loads[0] : undefined;
  if (load) {
    return {
      condition: headConditionName(load.head_condition),
      rawCondition: load.head_condition,
      values: load,
      caption: 'Load case 1',
    };
  }
  const head = results && results.load_cases && results.load_cases[0] && results.load_cases[0].head;
  if (input && input.options && input.options.use_lrfd && head && head.loading_type === 1) {
    return {
      condition: 'shear_and_moment',
      rawCondition: 1,
      values: { shear: head.condition1, moment: head.condition2, axial_thrust: head.axial_thrust },
      caption: 'Combination 1, factored',
    };
  }
  return null;
}

function offset(point, direction, px) {
  return [point[0] + direction.x * px, point[1] + direction.z * px];
}

function drawClamp(group, head, normal, up, halfWidth) {
  for (const side of [-1, 1]) {
    const inner = offset(head, normal, side * (halfWidth + 3));
    const outer = offset(head, normal, side * (halfWidth + 13));
    const corners = [
      offset(inner, up, 10),
      offset(outer, up, 10),
      offset(outer, up, -10),
      offset(inner, up, -10),
    ];
    addSvg(group, 'polygon', { class: 'sketch-clamp', points: pointList(corners) });
    for (let k = -8; k <= 8; k += 4) {
      const a = offset(inner, up, k);
      const b = offset(outer, up, k + 4 * side);
      addSvg(group, 'line', { class: 'sketch-hatch', x1: a[0], y1: a[1], x2: b[0], y2: b[1] });
    }
  }
}

function drawSpring(group, head, normal, halfWidth, side) {
  const centre = offset(head, normal, side * (halfWidth + 16));
  const points = [];
  for (let t = 0; t <= 4 * Math.PI; t += Math.PI / 12) {
    const radius = 2 + (t / (4 * Math.PI)) * 9;
    points.push([centre[0] + radius * Math.cos(t), centre[1] + radius * Math.sin(t)]);
  }
  addSvg(group, 'polyline', { class: 'sketch-spring', points: pointList(points) });
  addSvg(group, 'line', {
    class: 'sketch-spring',
    x1: head[0] + side * normal.x * halfWidth,
    y1: head[1] + side * normal.z * halfWidth,
    x2: centre[0],
    y2: centre[1],
  });
}

function drawMomentArc(group, head, moment) {
  const radius = 24;
  const start = [head[0] - radius, head[1] - 4];
  const end = [head[0] + radius, head[1] - 4];
  // Clockwise on the drawing for a positive moment: the arrowhead sits at the right end.
  const [from, to] = moment >= 0 ? [start, end] : [end, start];
  const sweep = moment >= 0 ? 1 : 0;
  addSvg(group, 'path', {
    class: 'sketch-moment',
    d: `M ${from[0]} ${from[1]} A ${radius} ${radius} 0 0 ${sweep} ${to[0]} ${to[1]}`,
  });
  const tipDirection = moment >= 0 ? 1 : -1;
  addSvg(group, 'polygon', {
    class: 'sketch-moment-head',
    points: pointList([
      [to[0], to[1] + 7],
      [to[0] - 5, to[1] - 2],
      [to[0] + 5, to[1] - 2],
    ]),
    transform: `rotate(${tipDirection * 10} ${to[0]} ${to[1]})`,
  });
  const labelAt = { class: 'sketch-load-symbol', x: head[0] - radius - 12, y: head[1] - radius };
  addSvg(group, 'text', labelAt, 'M');
}

function valueLines(loading, system) {
  const v = loading.values;
  const lines = [];
  const add = (symbol, value, unit) => {
    if (typeof value !== 'number') return;
    lines.push(`${symbol} = ${formatValue(value)} ${unitLabel(system, unit)}`);
  };
  if (loading.condition === null) {
    lines.push(`loading type ${loading.rawCondition}`);
    add('condition 1', v.condition_1, 'force');
    return lines;
  }
  add('V', v.shear, 'force');
  add('y', v.deflection, 'deflection');
  add('M', v.moment, 'moment');
  if (typeof v.slope === 'number') lines.push(`S = ${formatValue(v.slope)} rad`);
  add('kθ', v.rotational_stiffness, 'rotationalStiffness');
  add('P', v.axial_thrust, 'force');
  return lines;
}

function fixityText(loading) {
  const v = loading.values;
  if (loading.condition === 'shear_and_moment' || loading.condition === 'deflection_and_moment') {
    return 'free head';
  }
  if (loading.condition === 'shear_and_slope' || loading.condition === 'deflection_and_slope') {
    return v.slope === 0 ? 'fixed head' : 'slope given';
  }
  if (loading.condition === 'shear_and_rotational_stiffness') return 'rotational spring';
  return '';
}

/**
 * Draw the head loading and fixity symbol.
 * @param {Element} group
 * @param {object|null} loading from headLoading
 * @param {object} model from buildModel
 * @param {object} layout from computeLayout
 * @param {number} halfWidth half the drawn head width, px
 */
export function drawLoads(group, loading, model, layout, halfWidth) {
  if (!loading) return;
  const head = layout.point(0);
  const normal = layout.normal;
  const up = { x: -layout.axis.x, z: -layout.axis.z };
  const v = loading.values;
  const condition = loading.condition;
  const slopeGiven = condition === 'shear_and_slope' || condition === 'deflection_and_slope';
  const clamped = slopeGiven && v.slope === 0;
  if (clamped) drawClamp(group, head, normal, up, halfWidth);
  // The spring goes on the side away from the shear arrow.
  const springSide = typeof v.shear === 'number' && v.shear < 0 ? -1 : 1;
  if (condition === 'shear_and_rotational_stiffness') {
    drawSpring(group, head, normal, halfWidth, springSide);
  }

  const gap = halfWidth + (clamped ? 16 : 3);
  if (typeof v.shear === 'number' && v.shear !== 0 && condition && condition.startsWith('shear')) {
    const side = v.shear > 0 ? -1 : 1;
    const tail = offset(head, normal, side * (gap + ARROW_PX));
    addArrow(group, tail, offset(head, normal, side * gap), 'sketch-load');
    addSvg(group, 'text', { class: 'sketch-load-symbol', x: tail[0] - 4, y: tail[1] - 6 }, 'V');
  }
  if (typeof v.deflection === 'number' && condition && condition.startsWith('deflection')) {
    const shift = v.deflection >= 0 ? 1 : -1;
    const ghost = offset(head, normal, shift * 16);
    addSvg(group, 'rect', {
      class: 'sketch-imposed',
      x: ghost[0] - halfWidth - 4,
      y: ghost[1] - 5,
      width: 2 * halfWidth + 8,
      height: 8,
      transform: `rotate(${(model.batter * 180) / Math.PI} ${ghost[0]} ${ghost[1]})`,
    });
    // The arrow of the imposed deflection runs just below the head, clear of a moment arc.
    const from = offset(offset(head, up, -16), normal, shift * (halfWidth + 2));
    addArrow(group, from, offset(from, normal, shift * 16), 'sketch-load');
    const labelAt = { class: 'sketch-load-symbol', x: from[0] + shift * 20, y: from[1] + 4 };
    addSvg(group, 'text', labelAt, 'y');
  }
  if (typeof v.axial_thrust === 'number' && v.axial_thrust !== 0) {
    // With a moment arc over the head the thrust arrow starts above the arc.
    const start = typeof v.moment === 'number' && v.moment !== 0 ? 30 : 12;
    const near = offset(head, up, start);
    const far = offset(head, up, start + ARROW_PX * 0.7);
    // Compression (positive) pushes down on the head; tension pulls it up.
    if (v.axial_thrust > 0) addArrow(group, far, near, 'sketch-load');
    else addArrow(group, near, far, 'sketch-load');
    addSvg(group, 'text', { class: 'sketch-load-symbol', x: far[0] + 6, y: far[1] + 10 }, 'P');
  }
  if (typeof v.moment === 'number' && v.moment !== 0) drawMomentArc(group, head, v.moment);

  const lines = [
    `${loading.caption}: ${fixityText(loading)}`,
    ...valueLines(loading, model.system),
  ];
  const textX = 6;
  const text = addSvg(group, 'text', { class: 'sketch-load-values', x: textX, y: 18 });
  lines.forEach((line, i) => addSvg(text, 'tspan', { x: textX, dy: i === 0 ? 0 : 13 }, line));
}
