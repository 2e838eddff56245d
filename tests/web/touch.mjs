// A finger on the page's phone screen (390 x 844 CSS pixels), shared by the browser test and the
// browser figures: taps on a control by name and swipes of the hands (right half) or the feet
// (left half), 140 CSS pixels long.
export function phoneFinger(page, cdp, controlAt, until) {
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tap = async (name) => {
    const [x, y] = (await until(name + ' to be pressable', () => controlAt(name))).split(' ').map(Number);
    await touch('touchStart', [{ x, y, id: 1 }]);
    await page.waitForTimeout(60);
    await touch('touchEnd', []);
    await page.waitForTimeout(60);
  };
  const swipe = async (move) => {
    const [part, direction] = move.split(' ');
    const x = part === 'hands' ? 390 * 0.75 : 390 * 0.25, y = 844 * 0.55;
    const [dx, dy] = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] }[direction];
    await touch('touchStart', [{ x, y, id: 7 }]);
    for (let step = 1; step <= 5; step++) {
      await page.waitForTimeout(20);
      await touch('touchMove', [{ x: x + dx * 28 * step, y: y + dy * 28 * step, id: 7 }]);
    }
    await page.waitForTimeout(20);
    await touch('touchEnd', []);
  };
  return { tap, swipe };
}
