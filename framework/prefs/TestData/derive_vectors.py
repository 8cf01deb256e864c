#!/usr/bin/env python3
"""Key and IV vectors for the preference file's key derivation, computed step by step.

SHA-1 based derivation over the pass phrase (UTF-8) and the salt, 100 iterations:
  base     = H(P + S), then base = H(base) 98 more times (99 hashes in all)
  block 0  = H(base); block k = H(ascii(k) + base) for k >= 1
  key      = block 0 + block 1[0:12]              (the first 32 bytes requested)
  iv       = block 0[8:16] + block 2[0:8]         (the next 16 bytes requested: 8 bytes re-read
                                                   from offset 8 of the first run, then block 2)
Each vector also holds the AES-256-CBC (PKCS#7) ciphertext of a short text under that key and IV,
made with the openssl command line tool.

Run from this folder: python3 derive_vectors.py > derive_vectors.json
"""
import hashlib
import json
import subprocess


def sha1(data: bytes) -> bytes:
    return hashlib.sha1(data).digest()


def derive(pass_phrase: str, salt: bytes, iterations: int = 100):
    base = sha1(pass_phrase.encode("utf-8") + salt)
    i = 1
    while i < iterations - 1:
        base = sha1(base)
        i += 1

    def block(k: int) -> bytes:
        return sha1(base) if k == 0 else sha1(str(k).encode("ascii") + base)

    first_run = block(0) + block(1)
    key = first_run[:32]
    iv = first_run[8:16] + block(2)[:8]
    return key, iv


def encrypt(plain: bytes, key: bytes, iv: bytes) -> bytes:
    return subprocess.run(
        ["openssl", "enc", "-aes-256-cbc", "-K", key.hex(), "-iv", iv.hex()],
        input=plain, capture_output=True, check=True).stdout


CASES = [
    ("Th1s1sPhr4se!", bytes(range(1, 14)), b"hello, prefs"),
    ("Another phrase", bytes([0x5a, 0x13, 0xc4, 0x07, 0x99, 0x2e, 0xb1, 0x60, 0x0d, 0xf2, 0x48, 0x3b, 0x7e]),
     b"sixteen bytes!!!"),
    ("\u00e9t\u00e9 \u00e0 Paris!", b"\x00\xff\x10\x20\x30\x40\x50\x60\x70\x80\x90\xa0\xb0", b""),
]

vectors = []
for pass_phrase, salt, plain in CASES:
    key, iv = derive(pass_phrase, salt)
    vectors.append({
        "passPhrase": pass_phrase,
        "salt": salt.hex(),
        "key": key.hex(),
        "iv": iv.hex(),
        "plain": plain.hex(),
        "cipher": encrypt(plain, key, iv).hex(),
    })
print(json.dumps(vectors, indent=2, ensure_ascii=False))
