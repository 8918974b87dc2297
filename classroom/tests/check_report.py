"""Reads the class report (report.html) made from a fixture's class folder
and checks it against the sessions played, counting afresh: each child's
sessions of the week (Monday to Sunday) and of all the days at each game,
the last level, who has not played, who seems stuck, the sessions in the
future and the names off the roster; that the names come out as the text
they were; and that the page fetches nothing.
    python3 check_report.py FOLDER      (as report_fixture wrote it)
"""
import collections
import datetime
import html.parser
import sys

GAMES = ["char_spot", "series_spot", "tangled_words", "word_guess", "phrase_rebuild",
         "word_grid", "word_recall", "word_locate", "letter_pair"]


def best(game, level, asked):
    """The best score a session could make, by the games' rules."""
    if game == "char_spot":
        return 25 * level if level else None
    if game == "series_spot":
        return 225
    if game == "tangled_words":
        return 300
    if game in ("word_guess", "phrase_rebuild"):
        return None
    return asked if asked > 0 else None


class Report(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows = {}         # player: (written name, {game: attributes})
        self.lists = collections.defaultdict(list)  # list id: the data- attributes of its items
        self.children = []     # the players of the child pages, in order
        self.child_names = {}  # player: the child page's heading
        self.fetching = []     # what would be fetched
        self.where = []        # the open ids and classes, innermost last
        self.row = None
        self.text_for = None
        self.heading = ""

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in ("script", "link", "img", "iframe", "object", "embed", "base") or "src" in a or "href" in a:
            self.fetching.append(tag)
        if tag in ("ul", "table", "section"):
            self.where.append(a.get("id") or a.get("class") or tag)
        area = self.where[-1] if self.where else ""
        if tag == "tr" and area == "grid" and "data-player" in a:
            self.row = a["data-player"]
            self.rows[self.row] = ["", {}, int(a["data-week"])]
        elif tag == "th" and self.row and not self.rows[self.row][0]:
            self.text_for = ("row", self.row)
        elif tag == "td" and self.row:
            self.rows[self.row][1][a["data-game"]] = a
        elif tag in ("li", "tr") and area in ("pas-joue", "bloque", "futur", "hors-liste") and len(a):
            self.lists[area].append(a)
        elif tag == "section" and a.get("class") == "child":
            self.children.append(a["data-player"])
        elif tag == "h1" and area == "child":
            self.text_for = ("child", self.children[-1])
        elif tag == "h1" and area == "glance":
            self.text_for = ("heading",)

    def handle_endtag(self, tag):
        if tag in ("ul", "table", "section"):
            self.where.pop()
        if tag == "tr":
            self.row = None
        if tag in ("th", "h1"):
            self.text_for = None

    def handle_data(self, data):
        if self.text_for and self.text_for[0] == "row":
            self.rows[self.text_for[1]][0] += data
        elif self.text_for and self.text_for[0] == "heading":
            self.heading += data
        elif self.text_for:
            self.child_names[self.text_for[1]] = self.child_names.get(self.text_for[1], "") + data


def expected(folder):
    now = open(f"{folder}/now", encoding="utf-8").read().strip()
    roster = [line.rstrip("\n").split("\t") for line in open(f"{folder}/roster.tsv", encoding="utf-8")]
    players = [player for _, player in roster]
    today = datetime.date.fromisoformat(now[:10])
    monday = today - datetime.timedelta(days=today.weekday())
    week = (monday.isoformat(), (monday + datetime.timedelta(days=6)).isoformat())
    counted = collections.defaultdict(list)
    future, off = [], collections.Counter()
    for line in open(f"{folder}/sessions.tsv", encoding="utf-8"):
        sid, player, game, started, level, score, asked = line.rstrip("\n").split("\t")
        if started > now:
            future.append(sid)
        elif player not in players:
            off[player] += 1
        else:
            counted[(player, game)].append((started, int(level) if level else None,
                                            int(score) if score else None, int(asked)))
    cells, stuck = {}, []
    for player in players:
        for game in GAMES:
            played = sorted(counted[(player, game)])
            in_week = [s for s in played if week[0] <= s[0][:10] <= week[1]]
            levels = [s[1] for s in played[-10:] if s[1] is not None]
            cells[(player, game)] = (len(played), len(in_week), levels[-1] if levels else None)
            scored = [(lv, min(max(sc, 0), b) / b) for _, lv, sc, asked in played
                      for b in [best(game, lv, asked)] if sc is not None and b]
            if len(scored) >= 6 and scored[-5][0] is not None and all(lv == scored[-5][0] for lv, _ in scored[-5:]):
                if sum(f for _, f in scored[-3:]) < sum(f for _, f in scored[-6:-3]):
                    stuck.append((player, game))
    not_played = [p for p in players if all(cells[(p, g)][1] == 0 for g in GAMES)]
    return roster, cells, not_played, stuck, sorted(future), dict(off)


def main(folder):
    raw = open(f"{folder}/report.html", encoding="utf-8").read()
    report = Report()
    report.feed(raw)
    roster, cells, not_played, stuck, future, off = expected(folder)
    problems = []

    def check(what, got, want):
        if got != want:
            problems.append(f"{what}: the report says {got!r}, the sessions {want!r}")

    check("nothing fetched", report.fetching, [])
    check("no address", [w for w in ("http:", "https:", "url(", "@import") if w in raw], [])
    name = open(f"{folder}/name", encoding="utf-8").read().rstrip("\n")
    check("the class's name", report.heading, "La classe : " + name)
    check("the rows", list(report.rows), [player for _, player in roster])
    check("the child pages", report.children, [player for _, player in roster])
    for written, player in roster:
        check(f"{player}'s name", report.rows[player][0], written)
        check(f"{player}'s page", report.child_names.get(player), written)
        check(f"{player}'s sessions this week", report.rows[player][2], sum(cells[(player, g)][1] for g in GAMES))
        for game in GAMES:
            a = report.rows[player][1].get(game, {})
            got = (int(a.get("data-sessions", -1)), int(a.get("data-week", -1)),
                   int(a["data-level"]) if "data-level" in a else None)
            check(f"{player} at {game}: sessions, this week, last level", got, cells[(player, game)])
    check("not played this week", [a["data-player"] for a in report.lists["pas-joue"]], not_played)
    check("stuck", [(a["data-player"], a["data-game"]) for a in report.lists["bloque"]], stuck)
    check("in the future", sorted(a["data-id"] for a in report.lists["futur"]), future)
    check("off the roster", {a["data-player"]: int(a["data-sessions"]) for a in report.lists["hors-liste"]}, off)
    # The fixture holds each case at least once, so that none passes empty.
    for what, found in (("not played", not_played), ("stuck", stuck), ("future", future), ("off roster", off)):
        if not found:
            problems.append(f"the fixture has no case of {what}")
    for p in problems:
        print(p)
    print(f"{len(roster)} children, {sum(c[0] for c in cells.values())} sessions counted: "
          f"{'ok' if not problems else str(len(problems)) + ' problems'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
