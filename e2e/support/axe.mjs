// Runs the axe-core accessibility checks on the page as it stands and
// answers the violations of serious or critical impact, one line each.
import path from 'node:path';

import { REPO_ROOT } from './publish.mjs';

const AXE_SCRIPT = path.join(REPO_ROOT, 'e2e', 'node_modules', 'axe-core', 'axe.min.js');

// skipRules: ids of single rules to leave out; every caller that passes one
// says why.
export async function seriousViolations(page, { skipRules = [] } = {}) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: AXE_SCRIPT });
  return page.evaluate(async (skipRules) => {
    const rules = Object.fromEntries(skipRules.map((id) => [id, { enabled: false }]));
    const { violations } = await window.axe.run(document, { rules, resultTypes: ['violations'] });
    return violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, skipRules);
}
