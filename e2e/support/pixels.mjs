// What a screenshot shows inside a box: the share of its pixels that differ
// from a colour, read by the page's own image decoder.
export function shareOfPixelsUnlike(page, png, box, colour) {
  return page.evaluate(
    async ([base64, box, colour]) => {
      const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
      const image = await createImageBitmap(blob);
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      const left = Math.round(box.left);
      const top = Math.round(box.top);
      const { data } = context.getImageData(left, top, Math.round(box.right) - left, Math.round(box.bottom) - top);
      let unlike = 0;
      for (let i = 0; i < data.length; i += 4)
        if (Math.abs(data[i] - colour[0]) + Math.abs(data[i + 1] - colour[1]) + Math.abs(data[i + 2] - colour[2]) > 60) unlike++;
      return unlike / (data.length / 4);
    },
    [png.toString('base64'), box, colour],
  );
}

// The colour of one pixel of a screenshot.
export function pixelAt(page, png, x, y) {
  return page.evaluate(
    async ([base64, x, y]) => {
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
      context.drawImage(image, 0, 0);
      return Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
    },
    [png.toString('base64'), x, y],
  );
}
