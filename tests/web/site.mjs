// What the browser tests and figures share: the site served by web/serve.py on a free port, and
// Debian's chromium with software WebGL.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.VELLMOOR_SITE || join(root, 'build', 'web', 'site');

/// Serves the folder; resolves to { address, stop }.
export async function serve(folder = site) {
  const server = spawn('python3', [join(root, 'web', 'serve.py'), '--root', folder, '--port', '0'],
                       { env: { ...process.env, VELLMOOR_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      const found = /http:\/\/[\d.:]+\//.exec(String(chunk));
      if (found) resolve(found[0]);
    });
  });
  return { address, stop: () => server.kill() };
}

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    // WebGL without a GPU: chromium's software GL.
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}
