#!/usr/bin/env python3
"""Writes data/defalut.dat, the template of every new map: the 54-line settings block in
CP932 with CR LF after every line. Run from anywhere; the names match the pictures drawn by
drawsheets (floor kinds 0..15, wall kinds 1..16)."""
from pathlib import Path

TATE = 20
YOKO = 20
FLOOR_SHEET = "standard.bmp"
WALL_SHEET = "standard.bmp"

FLOOR_NAMES = [
    "床", "暗闇", "水", "ダメージ床", "回転床", "ワープ", "上り階段", "下り階段",
    "落とし穴", "宝箱", "イベント", "魔法禁止", "エレベーター", "開始地点", "メッセージ", "岩",
]
WALL_NAMES = [
    "壁", "扉", "鍵付き扉", "一方扉(左上から)", "一方扉(右下から)", "隠し扉", "偽の壁", "鉄格子",
    "カーテン", "封印された扉", "魔法の障壁", "ひび割れた壁", "鉄の扉", "出入口", "見えない壁",
    "窓のある壁",
]


def lines():
    yield f"Tate = {TATE}"
    yield f"Yoko = {YOKO}"
    yield f"FloorFileName = {FLOOR_SHEET}"
    yield f"WallFileName = {WALL_SHEET}"
    for i in range(1, 11):
        yield f"Setting{i} = 0"
    for i in range(20):
        yield f"FloorName{i + 1} = " + (FLOOR_NAMES[i] if i < len(FLOOR_NAMES) else "")
    for i in range(20):
        yield f"WallName{i + 1} = " + (WALL_NAMES[i] if i < len(WALL_NAMES) else "")


def main():
    block = list(lines())
    assert len(block) == 54
    data = b"".join(line.encode("cp932", errors="strict") + b"\r\n" for line in block)
    target = Path(__file__).resolve().parent.parent / "data" / "defalut.dat"
    target.write_bytes(data)


if __name__ == "__main__":
    main()
