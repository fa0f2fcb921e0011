// A set of charts in one grid that follows a changing list of chart descriptions: charts are
// created, reused (by name) or removed, so that an update with the same charts only sets data.
import { createChart } from './chart.js';

/**
 * @param {HTMLElement} grid
 * @returns {{show(items: {definition: object, data: Array, annotations?: object}[]): void,
 *            charts(): object[], reset(): void}}
 */
export function createChartSet(grid) {
  const charts = new Map();
  return {
    show(items) {
      const names = new Set(items.map((item) => item.definition.name));
      for (const [name, chart] of charts) {
        if (!names.has(name)) {
          chart.destroy();
          charts.delete(name);
        }
      }
      items.forEach((item, i) => {
        let chart = charts.get(item.definition.name);
        if (!chart) {
          chart = createChart(grid, item.definition);
          charts.set(item.definition.name, chart);
        }
        if (grid.children[i] !== chart.element) {
          grid.insertBefore(chart.element, grid.children[i] || null);
        }
        chart.update(item.definition, item.data, item.annotations || {});
      });
    },
    charts: () => [...charts.values()],
    reset() {
      for (const chart of charts.values()) chart.reset();
    },
  };
}
