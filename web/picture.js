// The program's picture in the canvas: each frame as the program presents
// it, and the focus, which goes back to the game after any button, panel or
// file choice.
export const canvas = document.getElementById("canvas");
const context = canvas.getContext("2d", { alpha: false });
let image = null;

export let firstFrameMs = null; // the page's clock when the first frame was drawn

export const backToGame = () => canvas.focus({ preventScroll: true });

export function present(rgba, width, height) {
  if (!image || image.width !== width || image.height !== height) {
    canvas.width = width;
    canvas.height = height;
    image = new ImageData(width, height);
  }
  image.data.set(rgba);
  context.putImageData(image, 0, 0);
  if (firstFrameMs === null) firstFrameMs = performance.now();
}
