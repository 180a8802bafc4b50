// The scheme formats read by the tools that read them. Usage:
//   node pruefen.mjs sass|tailwind|dtcg|chromium AUSGABE ARBEITSORDNER
// AUSGABE is the schemaformate_ausgabe program; ARBEITSORDNER an empty folder
// of the caller's, holding a link "node_modules" to tests/node_modules.
// Exits 0 when every page reads as written, 1 with the differences, 77 when a
// tool is missing. Every process started is ended by its id.
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

const [werkzeug, ausgabe, ordner] = process.argv.slice(2);
const hier = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(hier, "..", "package.json"));

// Fixed pages with and without a dark scheme, and random ones (about half with one).
const SEITEN = ["beispiel", "beispiel-dunkel", "zufall-1", "zufall-2", "zufall-3", "zufall-4",
  "zufall-5", "zufall-6"];
const ELEMENTE = ["hintergrund", "ueberschrift", "menuepunkt-1", "menuepunkt-2", "menuepunkt-3",
  "menuepunkt-4", "freitext"];
const TEXTELEMENTE = ELEMENTE.slice(1);

const fehler = [];
function pruefe(bedingung, text) {
  if (!bedingung) fehler.push(text);
}

function ueberspringen(grund) {
  console.log(`SKIP: ${grund}`);
  process.exit(77);
}

function schreiben(seite, format) {
  return execFileSync(ausgabe, [seite, format], { encoding: "utf8" });
}

function erwartet(seite) {
  return JSON.parse(schreiben(seite, "erwartet"));
}

// A tool's CSS colour as #rrggbb: short hex written long, lower case.
function langesHex(wert) {
  const w = wert.trim().toLowerCase();
  if (/^#[0-9a-f]{3}$/.test(w)) return "#" + [...w.slice(1)].map((z) => z + z).join("");
  return w;
}

// A CSS string's text: quotes removed, escapes decoded.
function cssText(wert) {
  const w = wert.trim();
  const a = w[0];
  if ((a !== '"' && a !== "'") || w[w.length - 1] !== a) return w;
  return w.slice(1, -1).replace(/\\([0-9a-fA-F]{1,6}) ?|\\([\s\S])/g, (_, code, zeichen) =>
    code ? String.fromCodePoint(parseInt(code, 16)) : zeichen);
}

// The custom properties and the rules' declarations of a style sheet, last wins.
function deklarationen(css) {
  const ohneKommentare = css.replace(/\/\*[\s\S]*?\*\//g, "");
  const eigenschaften = new Map();
  for (const m of ohneKommentare.matchAll(/(--[A-Za-z0-9_-]+)\s*:\s*([^;{}]+);/g))
    eigenschaften.set(m[1], m[2].trim());
  const regeln = new Map();
  for (const m of ohneKommentare.matchAll(/([^{};]+)\{([^{}]*)\}/g)) {
    const werte = new Map();
    for (const d of m[2].matchAll(/([A-Za-z0-9_-]+)\s*:\s*([^;]+);?/g)) werte.set(d[1], d[2].trim());
    regeln.set(m[1].trim(), werte);
  }
  return { eigenschaften, regeln };
}

function varAufloesen(wert, eigenschaften) {
  for (let n = 0; n < 10; ++n) {
    const m = /^var\((--[A-Za-z0-9_-]+)\)$/.exec(wert.trim());
    if (!m) return wert;
    wert = eigenschaften.get(m[1]) ?? "";
  }
  return wert;
}

function farbeErwartet(e, element, ist, wo) {
  const hell = e.hell[element].farbe;
  if (!e.dunkel) {
    pruefe(langesHex(ist) === hell, `${wo}: ${element} is ${ist}, written ${hell}`);
    return;
  }
  const m = /^light-dark\(\s*([^,]+),\s*([^)]+)\)$/.exec(ist.trim());
  const dunkel = e.dunkel[element].farbe;
  pruefe(m && langesHex(m[1]) === hell && langesHex(m[2]) === dunkel,
    `${wo}: ${element} is ${ist}, written light-dark(${hell}, ${dunkel})`);
}

function punkteErwartet(ist, punkte, wo) {
  const m = /^([0-9.]+)pt$/.exec(ist.trim());
  pruefe(m && Math.round(parseFloat(m[1]) * 100) === Math.round(punkte * 100),
    `${wo}: size ${ist}, written ${punkte}pt`);
}

// Sass compiles a sheet that uses every variable; each value comes out as written.
function sass() {
  let sassModul;
  try {
    sassModul = require("sass");
  } catch {
    ueberspringen("the npm package sass is not installed (scripts/install-deps npm)");
  }
  for (const seite of SEITEN) {
    const e = erwartet(seite);
    writeFileSync(path.join(ordner, "_schema.scss"), schreiben(seite, "scss"));
    const verwendet = [];
    for (const element of ELEMENTE) {
      verwendet.push(element);
      if (e.dunkel) verwendet.push(`${element}-dunkel`);
    }
    for (const element of TEXTELEMENTE) {
      for (const teil of ["font-family", "font-size", "font-weight"])
        verwendet.push(`${element}-${teil}`);
      if (e.schriften[element].kursiv) verwendet.push(`${element}-font-style`);
    }
    const blatt = `@use "schema" as s;\n.werte {\n${verwendet.map((v) => `  ${v}: s.$${v};`)
      .join("\n")}\n}\n`;
    const css = sassModul.compileString(blatt, { loadPaths: [ordner] }).css;
    const werte = deklarationen(css).regeln.get(".werte");
    const wo = `sass ${seite}`;
    for (const element of ELEMENTE) {
      pruefe(langesHex(werte.get(element)) === e.hell[element].farbe,
        `${wo}: $${element} is ${werte.get(element)}, written ${e.hell[element].farbe}`);
      if (e.dunkel)
        pruefe(langesHex(werte.get(`${element}-dunkel`)) === e.dunkel[element].farbe,
          `${wo}: $${element}-dunkel is ${werte.get(`${element}-dunkel`)}`);
    }
    for (const element of TEXTELEMENTE) {
      const s = e.schriften[element];
      pruefe(cssText(werte.get(`${element}-font-family`)) === s.familie,
        `${wo}: $${element}-font-family is ${werte.get(`${element}-font-family`)}`);
      punkteErwartet(werte.get(`${element}-font-size`), s.punkte, `${wo} ${element}`);
      pruefe(werte.get(`${element}-font-weight`) === String(s.gewicht),
        `${wo}: $${element}-font-weight is ${werte.get(`${element}-font-weight`)}`);
      if (s.kursiv)
        pruefe(werte.get(`${element}-font-style`) === "italic", `${wo}: ${element} not italic`);
    }
  }
}

// The Tailwind CLI builds a page that uses every utility; each one's value,
// read through its custom property, is what was written.
function tailwind() {
  let cli;
  try {
    cli = path.join(path.dirname(require.resolve("@tailwindcss/cli/package.json")), "dist",
      "index.mjs");
    statSync(cli);
  } catch {
    ueberspringen("the npm package @tailwindcss/cli is not installed (scripts/install-deps npm)");
  }
  for (const seite of SEITEN) {
    const e = erwartet(seite);
    writeFileSync(path.join(ordner, "thema.css"), schreiben(seite, "tailwind"));
    const klassen = ELEMENTE.map((x) => `bg-${x}`);
    for (const x of TEXTELEMENTE)
      klassen.push(`text-${x}`, `font-${x}`, `text-${x}-groesse`, `font-${x}-gewicht`);
    writeFileSync(path.join(ordner, "seite.html"),
      klassen.map((k) => `<p class="${k}">${k}</p>`).join("\n"));
    writeFileSync(path.join(ordner, "eingabe.css"),
      '@import "tailwindcss";\n@import "./thema.css";\n@source "./seite.html";\n');
    execFileSync(process.execPath, [cli, "-i", "eingabe.css", "-o", "ausgabe.css"],
      { cwd: ordner, stdio: ["ignore", "ignore", "pipe"] });
    const css = readFileSync(path.join(ordner, "ausgabe.css"), "utf8");
    const { eigenschaften, regeln } = deklarationen(css);
    const wert = (klasse, eigenschaft) =>
      varAufloesen(regeln.get(`.${klasse}`)?.get(eigenschaft) ?? "", eigenschaften);
    const wo = `tailwind ${seite}`;
    for (const x of ELEMENTE) farbeErwartet(e, x, wert(`bg-${x}`, "background-color"), wo);
    for (const x of TEXTELEMENTE) {
      const s = e.schriften[x];
      farbeErwartet(e, x, wert(`text-${x}`, "color"), `${wo} text`);
      pruefe(cssText(wert(`font-${x}`, "font-family")) === s.familie,
        `${wo}: font-${x} is ${wert(`font-${x}`, "font-family")}`);
      punkteErwartet(wert(`text-${x}-groesse`, "font-size"), s.punkte, `${wo} ${x}`);
      pruefe(wert(`font-${x}-gewicht`, "font-weight") === String(s.gewicht),
        `${wo}: font-${x}-gewicht is ${wert(`font-${x}-gewicht`, "font-weight")}`);
    }
    if (e.dunkel)
      pruefe(/color-scheme:\s*light dark/.test(css), `${wo}: no color-scheme: light dark`);
  }
}

// The JSON Schemas of the format, registered under their $id, so nothing is fetched.
function schemaPruefer() {
  let Ajv;
  let formate;
  try {
    Ajv = require("ajv").default;
    formate = require("ajv-formats").default;
  } catch {
    ueberspringen("the npm packages ajv and ajv-formats are not installed (scripts/install-deps npm)");
  }
  const ajv = new Ajv({ allErrors: true, strict: false });
  formate(ajv);
  const wurzel = path.join(hier, "..", "daten", "dtcg-2025.10", "schemas");
  const dateien = (ort) => readdirSync(ort).flatMap((n) => {
    const voll = path.join(ort, n);
    return statSync(voll).isDirectory() ? dateien(voll) : n.endsWith(".json") ? [voll] : [];
  });
  for (const datei of dateien(wurzel)) ajv.addSchema(JSON.parse(readFileSync(datei, "utf8")));
  const basis = "https://www.designtokens.org/schemas/2025.10/";
  return { format: ajv.getSchema(basis + "format.json"), resolver: ajv.getSchema(basis + "resolver.json") };
}

function tz(argumente, umgebung) {
  const bin = path.join(path.dirname(require.resolve("@terrazzo/cli/package.json")), "bin",
    "cli.js");
  return execFileSync(process.execPath, [bin, ...argumente], {
    cwd: ordner, encoding: "utf8", env: { ...process.env, ...umgebung },
    stdio: ["ignore", "pipe", "pipe"],
  });
}

// Validated against the JSON Schemas, then checked and built by Terrazzo, each
// context of a resolver on its own; the built colours and fonts are what was written.
function dtcg() {
  const pruefer = schemaPruefer();
  try {
    require.resolve("@terrazzo/cli/package.json");
    require.resolve("@terrazzo/plugin-css/package.json");
  } catch {
    ueberspringen("the npm packages @terrazzo/cli and @terrazzo/plugin-css are not installed (scripts/install-deps npm)");
  }
  writeFileSync(path.join(ordner, "terrazzo.config.mjs"), `import { defineConfig } from "@terrazzo/cli";
import css from "@terrazzo/plugin-css";
const kontexte = process.env.KONTEXTE ? process.env.KONTEXTE.split(",") : [];
export default defineConfig({
  tokens: ["./tokens.json"],
  outDir: "./gebaut/",
  plugins: [css({
    filename: "tokens.css",
    legacyHex: true,
    permutations: kontexte.length
      ? kontexte.map((k) => ({ input: { farbschema: k }, prepare: (inhalt) => \`.\${k} {\\n\${inhalt}\\n}\` }))
      : undefined,
  })],
});
`);
  for (const seite of SEITEN) {
    const e = erwartet(seite);
    const text = schreiben(seite, "dtcg");
    const wo = `dtcg ${seite}`;
    const validieren = e.dunkel ? pruefer.resolver : pruefer.format;
    const gueltig = validieren(JSON.parse(text));
    pruefe(gueltig, `${wo}: not valid: ${JSON.stringify(validieren.errors?.slice(0, 3))}`);
    writeFileSync(path.join(ordner, "tokens.json"), text);
    try {
      tz(["check", "tokens.json", "-c", "terrazzo.config.mjs"]);
      tz(["build", "-c", "terrazzo.config.mjs"], { KONTEXTE: e.dunkel ? "hell,dunkel" : "" });
    } catch (f) {
      pruefe(false, `${wo}: terrazzo failed: ${f.stderr ?? f.message}`);
      continue;
    }
    const css = readFileSync(path.join(ordner, "gebaut", "tokens.css"), "utf8");
    const { regeln } = deklarationen(css);
    const kontexte = e.dunkel ? [[".hell", e.hell], [".dunkel", e.dunkel]] : [[":root", e.hell]];
    for (const [selektor, farben] of kontexte) {
      const werte = regeln.get(selektor);
      pruefe(werte, `${wo}: no ${selektor} in ${css}`);
      if (!werte) continue;
      for (const x of ELEMENTE)
        pruefe(langesHex(werte.get(`--farbe-${x}`) ?? "") === farben[x].farbe,
          `${wo} ${selektor}: --farbe-${x} is ${werte.get(`--farbe-${x}`)}, written ${farben[x].farbe}`);
      for (const x of TEXTELEMENTE) {
        const s = e.schriften[x];
        pruefe(cssText(werte.get(`--schrift-${x}-familie`) ?? "") === s.familie,
          `${wo} ${selektor}: --schrift-${x}-familie is ${werte.get(`--schrift-${x}-familie`)}`);
        const px = /^([0-9.]+)px$/.exec(werte.get(`--schrift-${x}-groesse`) ?? "");
        pruefe(px && Math.round(parseFloat(px[1]) * 0.75 * 100) === Math.round(s.punkte * 100),
          `${wo} ${selektor}: --schrift-${x}-groesse is ${werte.get(`--schrift-${x}-groesse`)}, written ${s.punkte}pt`);
        pruefe(werte.get(`--schrift-${x}-gewicht`) === String(s.gewicht),
          `${wo} ${selektor}: --schrift-${x}-gewicht is ${werte.get(`--schrift-${x}-gewicht`)}`);
      }
    }
  }
}

// The pixels of a PNG as Chromium writes it: 8 bits, RGB or RGBA, not interlaced.
function pngLesen(datei) {
  const daten = readFileSync(datei);
  let breite = 0, hoehe = 0, art = 0;
  const idat = [];
  for (let i = 8; i < daten.length;) {
    const laenge = daten.readUInt32BE(i);
    const typ = daten.toString("ascii", i + 4, i + 8);
    const inhalt = daten.subarray(i + 8, i + 8 + laenge);
    if (typ === "IHDR") {
      breite = inhalt.readUInt32BE(0);
      hoehe = inhalt.readUInt32BE(4);
      if (inhalt[8] !== 8 || inhalt[12] !== 0) throw new Error("unexpected PNG depth or interlace");
      art = inhalt[9];
    } else if (typ === "IDAT") {
      idat.push(inhalt);
    }
    i += 12 + laenge;
  }
  const bpp = art === 6 ? 4 : art === 2 ? 3 : 0;
  if (!bpp) throw new Error(`unexpected PNG colour type ${art}`);
  const roh = zlib.inflateSync(Buffer.concat(idat));
  const zeile = breite * bpp;
  const pixel = Buffer.alloc(zeile * hoehe);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (zeile + 1)];
    for (let x = 0; x < zeile; ++x) {
      const r = roh[y * (zeile + 1) + 1 + x];
      const a = x >= bpp ? pixel[y * zeile + x - bpp] : 0;
      const b = y > 0 ? pixel[(y - 1) * zeile + x] : 0;
      const c = x >= bpp && y > 0 ? pixel[(y - 1) * zeile + x - bpp] : 0;
      let v;
      if (filter === 0) v = r;
      else if (filter === 1) v = r + a;
      else if (filter === 2) v = r + b;
      else if (filter === 3) v = r + ((a + b) >> 1);
      else {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v = r + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
      }
      pixel[y * zeile + x] = v & 0xff;
    }
  }
  return { breite, hoehe, bpp, pixel };
}

// Starts a program in a process group of its own and ends that group by its id
// when it is done or takes too long.
function starten(programm, argumente, umgebung, sekunden) {
  return new Promise((fertig) => {
    const kind = spawn(programm, argumente, { env: umgebung, detached: true,
      stdio: ["ignore", "ignore", "pipe"] });
    let fehlerText = "";
    kind.stderr.on("data", (d) => { fehlerText += d; });
    const beenden = () => { try { process.kill(-kind.pid, "SIGKILL"); } catch { /* gone */ } };
    const uhr = setTimeout(beenden, sekunden * 1000);
    kind.on("exit", (code) => {
      clearTimeout(uhr);
      // Helpers it left behind in its group.
      beenden();
      fertig({ code, fehlerText });
    });
  });
}

const BLOCK = 60;

// The copied CSS with a dark scheme in a real browser, in light and in dark
// mode: each colour's block shows exactly that scheme's colour.
async function chromium() {
  let browser = "";
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      browser = execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
      if (browser) break;
    } catch { /* not there */ }
  }
  if (!browser) ueberspringen("chromium is not installed (scripts/install-deps browser)");
  const heim = path.join(ordner, "heim");
  mkdirSync(heim, { recursive: true });
  const seiten = SEITEN.filter((s) => erwartet(s).dunkel);
  for (const seite of seiten) {
    const e = erwartet(seite);
    const bloecke = ELEMENTE.map((x, i) => `<div style="position:absolute; left:${i * BLOCK}px; top:0; ` +
      `width:${BLOCK}px; height:${BLOCK}px; background-color: var(--${x})"></div>`).join("\n");
    const html = `<!DOCTYPE html>\n<html><head><meta charset="utf-8"><style>\n${schreiben(seite, "css")}\n` +
      `html, body { margin: 0; background: #7f7f7f; }\n</style></head><body>\n${bloecke}\n</body></html>\n`;
    const datei = path.join(ordner, `${seite}.html`);
    writeFileSync(datei, html);
    for (const [modus, farben, zusatz] of [
      ["hell", e.hell, []],
      ["dunkel", e.dunkel, ["--force-dark-mode", "--blink-settings=preferredColorScheme=0"]],
    ]) {
      const bild = path.join(ordner, `${seite}-${modus}.png`);
      const argumente = ["--headless", `--screenshot=${bild}`, `--window-size=${ELEMENTE.length * BLOCK},${BLOCK * 2}`,
        "--force-color-profile=srgb", "--force-device-scale-factor=1", "--hide-scrollbars",
        "--disable-gpu", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", ...zusatz];
      if (process.getuid && process.getuid() === 0) argumente.push("--no-sandbox");
      argumente.push(`file://${datei}`);
      const { code, fehlerText } = await starten(browser, argumente, { ...process.env, HOME: heim }, 60);
      let png;
      try {
        png = pngLesen(bild);
      } catch (f) {
        pruefe(false, `chromium ${seite} ${modus}: no screenshot (exit ${code}): ${f.message}\n${fehlerText}`);
        continue;
      }
      ELEMENTE.forEach((x, i) => {
        const soll = farben[x].farbe;
        const abweichend = new Set();
        // The block's inside; its edges may be blended at fractional scales.
        for (let y = 4; y < BLOCK - 4; ++y)
          for (let xx = i * BLOCK + 4; xx < (i + 1) * BLOCK - 4; ++xx) {
            const o = (y * png.breite + xx) * png.bpp;
            const ist = "#" + [0, 1, 2].map((k) => png.pixel[o + k].toString(16).padStart(2, "0")).join("");
            if (ist !== soll) abweichend.add(ist);
          }
        pruefe(abweichend.size === 0,
          `chromium ${seite} ${modus}: block ${x} shows ${[...abweichend].slice(0, 3).join(", ")}, written ${soll}`);
      });
    }
  }
}

const werkzeuge = { sass, tailwind, dtcg, chromium };
if (!werkzeuge[werkzeug]) {
  console.error("usage: node pruefen.mjs sass|tailwind|dtcg|chromium AUSGABE ARBEITSORDNER");
  process.exit(2);
}
await werkzeuge[werkzeug]();
if (fehler.length) {
  console.error(fehler.join("\n"));
  process.exit(1);
}
console.log(`${werkzeug}: every page read as written`);
