#!/usr/bin/env python3
"""Writes realistic statistics files: a player's races in one mode, oldest first.

usage: generate.py OUT RACES SEED [START_SPEED END_SPEED]

Dates increase with several races a day and days off, speeds drift upward with
noise, error percentages are written with a "." as the game exports them.
The header is Windows-1251 and lines end with CR LF.
"""
import datetime
import random
import sys


def main():
    out, races, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    start_speed = float(sys.argv[4]) if len(sys.argv) > 4 else 280.0
    end_speed = float(sys.argv[5]) if len(sys.argv) > 5 else 560.0
    rng = random.Random(seed)
    header = "ID заезда;Дата;Время;Скорость;Ошибки;Процент ошибок"
    lines = [header.encode("cp1251")]
    when = datetime.datetime(2011, 3, 1, 18, 0, 0)
    race_id = 1000000 + rng.randrange(100000)
    for i in range(races):
        if rng.random() < 0.12:  # the next day, or a few days later
            when = when.replace(hour=rng.randrange(8, 22), minute=rng.randrange(60))
            when += datetime.timedelta(days=1 + int(rng.expovariate(1.0)))
        else:
            when += datetime.timedelta(seconds=rng.randrange(90, 900))
        trend = start_speed + (end_speed - start_speed) * (i / max(1, races - 1)) ** 0.7
        speed = max(40, int(rng.gauss(trend, trend * 0.07)))
        chars = rng.randrange(250, 450)
        seconds = max(10, round(chars * 60 / speed))
        errors = 0 if rng.random() < 0.18 else min(60, int(rng.expovariate(1 / 4.0)) + 1)
        percent = round(errors * 100 / chars, 2)
        race_id += rng.randrange(1, 40)
        line = f"{race_id};{when:%d.%m.%Y %H:%M:%S};{seconds};{speed};{errors};{percent}"
        lines.append(line.encode("ascii"))
    with open(out, "wb") as f:
        f.write(b"\r\n".join(lines) + b"\r\n")


if __name__ == "__main__":
    main()
