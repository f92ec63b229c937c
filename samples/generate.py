#!/usr/bin/env python3
"""Writes realistic statistics files: a player's races in one mode, oldest first.

usage: generate.py OUT RACES SEED [START_SPEED END_SPEED]

Dates increase with several races a day and days off, speeds drift upward with
noise, error percentages are written with a "." as the game exports them.
The header is Windows-1251 and lines end with CR LF.
"""
import argparse
import datetime
import random


def parse_arguments():
    parser = argparse.ArgumentParser(
        prog="generate.py",
        description="Writes a realistic statistics file: a player's races in one mode, oldest first. "
        "The same arguments always give the same bytes.",
    )
    parser.add_argument("out", metavar="OUT", help="the file to write")
    parser.add_argument("races", metavar="RACES", type=int, help="how many races it holds")
    parser.add_argument("seed", metavar="SEED", type=int, help="the seed of the random numbers")
    parser.add_argument("start_speed", metavar="START_SPEED", type=float, nargs="?", default=280.0,
                        help="the speed the player starts at (default: 280)")
    parser.add_argument("end_speed", metavar="END_SPEED", type=float, nargs="?", default=560.0,
                        help="the speed the player ends at (default: 560)")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    out, races, seed = arguments.out, arguments.races, arguments.seed
    start_speed, end_speed = arguments.start_speed, arguments.end_speed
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
