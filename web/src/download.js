// Saves a text or a blob as a file through a temporary link: the browser's own download, so
// nothing leaves the machine.

/**
 * @param {string} name file name offered to the user
 * @param {string|Blob} content
 */
export function download(name, content) {
  const blob = content instanceof Blob ? content : new Blob([content], { type: 'text/plain' });
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
