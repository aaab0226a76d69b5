#!/usr/bin/env python3
"""Writes the game's sprite sources: one SVG per sprite under resources/Sprites/.

The pictures are drawn here in code so that they share one style: a 6-unit dark outline,
one shading step (a darker crescent towards the bottom right, a light spot towards the top
left) and the palette of docs/ART.md. The build renders the SVG files to PNG
(cmake/Sprites.cmake); run this script again after changing a drawing and commit the SVGs.

    python3 tools/art/make_sprites.py [OUT_DIR]
"""

import os
import sys

OUTLINE = "#3B2A1E"
GOLD, GOLD_RIM, GOLD_SHINE = "#FFC83D", "#E09B12", "#FFF1B8"
DIAMOND, DIAMOND_DARK, DIAMOND_LIGHT = "#5AD1FF", "#2BA6E0", "#B9EEFF"
GREEN, BLUE, ORANGE, RED, GREY = "#4CBB5E", "#2E9BF0", "#F5A623", "#E8505B", "#B8B2A7"
WOOD, WOOD_DARK = "#C98A4B", "#9A6230"
STEEL, STEEL_DARK = "#9FB0BF", "#6D8091"
PURPLE, TEAL, CYAN = "#7E73B8", "#2FB8A8", "#5CF0FF"
WORLD_ACCENT = {1: "#E8743B", 2: "#F2C230", 3: "#9C6BFF"}

_ids = [0]


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    x, y = _hex(a), _hex(b)
    return "#" + "".join(f"{round(x[i] + (y[i] - x[i]) * t):02X}" for i in range(3))


def dark(c, t=0.28):
    return mix(c, "#000000", t)


def light(c, t=0.55):
    return mix(c, "#FFFFFF", t)


def body(shape, fill, outline=True, shade=True, width=6):
    """A shape in its colour with one shading step and the outline. `shape` is an SVG
    element without paint ("<rect .../>")."""
    _ids[0] += 1
    cid = f"c{_ids[0]}"
    out = f'<clipPath id="{cid}">{shape}</clipPath>'
    if shade:
        out += (f'<g clip-path="url(#{cid})"><g fill="{dark(fill)}">{shape}</g>'
                f'<g fill="{fill}" transform="translate(-5 -6)">{shape}</g></g>')
    else:
        out += f'<g fill="{fill}">{shape}</g>'
    if outline:
        out += (f'<g fill="none" stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" '
                f'stroke-linecap="round">{shape}</g>')
    return out


def flat(shape, fill):
    return f'<g fill="{fill}">{shape}</g>'


def line(d, colour=OUTLINE, width=6):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def shine(x, y, rx=9, ry=6, colour="#FFFFFF", opacity=0.75):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{colour}" opacity="{opacity}" transform="rotate(-30 {x} {y})"/>'


def rect(x, y, w, h, r=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"/>'


def circle(x, y, r):
    return f'<circle cx="{x}" cy="{y}" r="{r}"/>'


def ellipse(x, y, rx, ry):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"/>'


def poly(points):
    return f'<polygon points="{points}"/>'


def path(d):
    return f'<path d="{d}"/>'


def svg(content, w=128, h=128):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{content}</svg>\n')


# Pieces used by several icons ----------------------------------------------------------

def coin(x=64, y=64, r=46):
    return (body(circle(x, y, r), GOLD) + flat(circle(x, y, r * 0.68), GOLD_RIM) +
            flat(circle(x - 2, y - 2, r * 0.62), GOLD) +
            f'<text x="{x - 2}" y="{y + r * 0.3}" font-family="sans-serif" font-weight="bold" '
            f'font-size="{r * 0.95}" text-anchor="middle" fill="{GOLD_RIM}">$</text>' +
            shine(x - r * 0.45, y - r * 0.5, r * 0.2, r * 0.12, GOLD_SHINE, 0.95))


def gem(x=64, y=66, s=1.0):
    def p(px, py):
        return f"{x + px * s},{y + py * s}"
    outer = poly(" ".join([p(-44, -14), p(-24, -38), p(24, -38), p(44, -14), p(0, 40)]))
    return (body(outer, DIAMOND, True, False) +
            flat(poly(" ".join([p(-24, -38), p(0, -14), p(-44, -14)])), DIAMOND_LIGHT) +
            flat(poly(" ".join([p(24, -38), p(44, -14), p(0, -14)])), DIAMOND_DARK) +
            flat(poly(" ".join([p(0, -14), p(44, -14), p(0, 40)])), mix(DIAMOND, DIAMOND_DARK, 0.5)) +
            line(f"M{p(-44, -14)} L{p(44, -14)} M{p(-24, -38)} L{p(0, -14)} L{p(24, -38)} M{p(0, -14)} L{p(0, 40)}",
                 OUTLINE, 4 * s) +
            line(" ".join(["M" + p(-44, -14), "L" + p(-24, -38), "L" + p(24, -38), "L" + p(44, -14), "L" + p(0, 40),
                           "Z"]), OUTLINE, 6 * s))


def gift_box(x=64, y=70, w=84, colour=RED, ribbon=GOLD):
    h = w * 0.7
    return (body(rect(x - w / 2, y - h / 2 + 8, w, h, 10), colour) +
            body(rect(x - w / 2 - 6, y - h / 2 - 8, w + 12, 22, 8), light(colour, 0.15)) +
            flat(rect(x - 7, y - h / 2 - 8, 14, h + 16), ribbon) +
            line(f"M{x - 7} {y - h / 2 - 8} V{y + h / 2 + 8} M{x + 7} {y - h / 2 - 8} V{y + h / 2 + 8}", OUTLINE, 4) +
            body(ellipse(x - 16, y - h / 2 - 16, 16, 10), ribbon) + body(ellipse(x + 16, y - h / 2 - 16, 16, 10), ribbon))


def bolt(x=64, y=64, s=1.0, colour=GOLD):
    pts = [(8, -46), (-26, 6), (-2, 6), (-10, 46), (26, -8), (2, -8), (14, -46)]
    return body(poly(" ".join(f"{x + a * s},{y + b * s}" for a, b in pts)), colour)


def clock(x=64, y=64, r=44, colour=BLUE):
    return (body(circle(x, y, r), colour) + body(circle(x, y, r * 0.74), "#FFFFFF", False) +
            line(f"M{x} {y} V{y - r * 0.5} M{x} {y} L{x + r * 0.38} {y + r * 0.18}", OUTLINE, 7) +
            flat(circle(x, y, 6), OUTLINE))


def arrow_up(x=64, y=64, s=1.0, colour=GREEN):
    pts = [(0, -44), (38, 0), (16, 0), (16, 40), (-16, 40), (-16, 0), (-38, 0)]
    return body(poly(" ".join(f"{x + a * s},{y + b * s}" for a, b in pts)), colour)


def person(x=64, y=64, s=1.0, shirt=BLUE, hat=None):
    out = (body(path(f"M{x - 30 * s} {y + 48 * s} Q{x - 30 * s} {y + 4 * s} {x} {y + 4 * s} "
                     f"Q{x + 30 * s} {y + 4 * s} {x + 30 * s} {y + 48 * s} Z"), shirt) +
           body(circle(x, y - 18 * s, 22 * s), "#F2C59B"))
    if hat:
        out += body(path(f"M{x - 24 * s} {y - 24 * s} Q{x} {y - 58 * s} {x + 24 * s} {y - 24 * s} Z"), hat)
    return out


def badge_text(text, x=96, y=100, colour=RED, r=24):
    return (body(circle(x, y, r), colour) +
            f'<text x="{x}" y="{y + r * 0.38}" font-family="sans-serif" font-weight="bold" font-size="{r * 1.05}" '
            f'text-anchor="middle" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="1.5">{text}</text>')


def house(x=64, y=70, w=80, wall="#F4D6A6", roof=RED):
    return (body(rect(x - w / 2, y - 14, w, 56, 6), wall) +
            body(poly(f"{x - w / 2 - 10},{y - 10} {x},{y - 50} {x + w / 2 + 10},{y - 10}"), roof) +
            body(rect(x - 12, y + 12, 24, 30, 4), WOOD))


# The products of the thirty factories --------------------------------------------------

def p_wood():
    return (body(rect(20, 58, 88, 34, 17), WOOD) + body(ellipse(96, 75, 14, 17), "#E8C38A") +
            flat(ellipse(96, 75, 6, 8), WOOD_DARK) + body(rect(26, 28, 70, 30, 15), mix(WOOD, "#FFFFFF", 0.1)) +
            body(ellipse(86, 43, 12, 15), "#E8C38A") + flat(ellipse(86, 43, 5, 7), WOOD_DARK))


def p_plank():
    return "".join(body(rect(18, 28 + i * 26, 92, 20, 4), mix("#E2B06E", WOOD, i * 0.25)) +
                   line(f"M30 {38 + i * 26} H60", WOOD_DARK, 3) for i in range(3))


def p_brick():
    c = "#D0583A"
    return (body(rect(14, 68, 48, 28, 5), c) + body(rect(66, 68, 48, 28, 5), c) +
            body(rect(40, 38, 48, 28, 5), light(c, 0.12)))


def p_glass():
    return (body(path("M34 22 H94 L86 104 Q64 112 42 104 Z"), "#BFEFFF") +
            flat(path("M40 62 H88 L84 100 Q64 106 44 100 Z"), "#7FD6F5") + line("M46 34 L50 90", "#FFFFFF", 6))


def p_cloth():
    return (body(rect(22, 30, 84, 62, 10), "#E85C8A") +
            line("M22 50 H106 M22 72 H106 M46 30 V92 M76 30 V92", "#F7A8C2", 5) +
            body(path("M22 92 Q40 112 60 98 Q40 96 22 80 Z"), "#C93F6D"))


def p_paper():
    return (body(rect(30, 22, 68, 86, 6), "#FFFFFF") + body(path("M80 22 H98 V40 Z"), "#DDD6C8") +
            line("M42 48 H86 M42 64 H86 M42 80 H72", "#9E9E9E", 5))


def p_pottery():
    return (body(path("M44 22 H84 V34 Q104 52 100 80 Q96 108 64 108 Q32 108 28 80 Q24 52 44 34 Z"), "#D9813F") +
            line("M34 66 H94", "#F2C28E", 6) + shine(46, 52))


def p_leather():
    return (body(path("M30 28 Q64 14 98 28 L104 66 Q106 100 64 108 Q22 100 24 66 Z"), "#8B5A33") +
            line("M38 40 Q64 30 90 40 L94 66 Q94 92 64 98 Q34 92 34 66 Z", "#E3B37A", 3))


def p_bread():
    return (body(path("M18 78 Q18 40 64 38 Q110 40 110 78 Q110 96 64 96 Q18 96 18 78 Z"), "#E0A040") +
            line("M42 52 L50 70 M62 48 L68 68 M82 52 L86 70", "#F7D9A0", 6) + shine(34, 58))


def p_furniture():
    return (body(rect(24, 24, 80, 44, 10), "#C07A3E") + body(rect(18, 62, 92, 22, 8), "#D9924F") +
            body(rect(22, 82, 12, 24, 4), WOOD_DARK) + body(rect(94, 82, 12, 24, 4), WOOD_DARK))


def p_steel():
    return (body(poly("14,90 34,64 114,64 94,90"), STEEL) + body(poly("22,64 40,40 104,40 86,64"), light(STEEL, 0.2)) +
            body(poly("94,90 114,64 114,80 94,106"), STEEL_DARK) + body(rect(14, 90, 80, 16), dark(STEEL, 0.1)))


def gear_shape(x, y, r, teeth=8):
    import math
    pts = []
    for i in range(teeth * 2):
        a = math.pi * i / teeth
        rr = r if i % 2 == 0 else r * 0.78
        for da in (-0.18, 0.18):
            pts.append(f"{x + rr * math.cos(a + da):.1f},{y + rr * math.sin(a + da):.1f}")
    return poly(" ".join(pts))


def p_gear():
    return body(gear_shape(64, 64, 48, 8), STEEL) + body(circle(64, 64, 16), "#6D8091") + flat(circle(64, 64, 8), OUTLINE)


def p_tire():
    return (body(circle(64, 64, 48), "#3C3C44") + body(circle(64, 64, 26), STEEL) + flat(circle(64, 64, 9), OUTLINE) +
            line("M64 18 V28 M64 100 V110 M18 64 H28 M100 64 H110", "#6A6A74", 6))


def p_engine():
    return (body(rect(22, 40, 76, 56, 8), "#6D8091") + body(rect(34, 22, 52, 20, 4), "#9FB0BF") +
            body(rect(98, 52, 16, 30, 4), "#F2C230") + body(circle(50, 68, 12), "#C7D2DC") +
            body(circle(76, 68, 12), "#C7D2DC"))


def p_battery():
    return (body(rect(26, 30, 76, 78, 10), "#3C3C44") + body(rect(50, 16, 28, 16, 4), "#9FB0BF") +
            flat(rect(32, 36, 64, 30, 6), GREEN) + bolt(64, 80, 0.4, GOLD))


def p_chip():
    pins = "".join(line(f"M{36 + i * 19} 12 V28 M{36 + i * 19} 100 V116 M12 {36 + i * 19} H28 M100 {36 + i * 19} H116",
                        "#C7D2DC", 6) for i in range(4))
    return pins + body(rect(26, 26, 76, 76, 10), "#2E4A3E") + body(rect(46, 46, 36, 36, 6), "#F2C230")


def p_phone():
    return (body(rect(34, 12, 60, 104, 12), "#3C3C44") + flat(rect(40, 24, 48, 74, 4), "#5AD1FF") +
            flat(circle(64, 106, 5), "#9FB0BF") + shine(52, 40, 10, 5))


def p_car():
    return (body(path("M12 84 V66 Q14 56 28 54 L44 34 H84 L100 54 Q116 56 116 68 V84 Z"), RED) +
            flat(path("M48 40 H62 V54 H38 Z"), "#BFEFFF") + flat(path("M68 40 H80 L92 54 H68 Z"), "#BFEFFF") +
            body(circle(36, 88, 14), "#3C3C44") + body(circle(92, 88, 14), "#3C3C44"))


def p_robot():
    return (body(rect(30, 30, 68, 52, 12), STEEL) + flat(circle(50, 54, 9), CYAN) + flat(circle(78, 54, 9), CYAN) +
            line("M64 30 V14", OUTLINE, 5) + body(circle(64, 12, 7), RED) + body(rect(40, 84, 48, 28, 6), "#6D8091"))


def p_plane():
    return (body(path("M10 66 Q20 52 40 54 H104 Q118 58 118 66 Q118 74 104 76 H40 Q20 78 10 66 Z"), "#F4F7FA") +
            body(poly("56,56 80,18 92,18 82,56"), BLUE) + body(poly("56,76 80,112 92,112 82,76"), BLUE) +
            body(poly("98,56 110,34 118,34 114,58"), RED))


def p_crystal():
    return (body(poly("64,10 92,44 78,116 50,116 36,44"), "#B58CFF") + flat(poly("64,10 64,116 50,116 36,44"), "#D8C2FF") +
            body(poly("26,70 40,58 46,112 32,112"), "#8E5CF0") + body(poly("102,70 88,58 82,112 96,112"), "#8E5CF0"))


def p_laser():
    return (body(rect(14, 50, 58, 30, 8), STEEL) + body(rect(24, 78, 16, 26, 4), "#6D8091") +
            line("M74 65 H118", RED, 10) + line("M74 65 H118", "#FFD0D0", 4) + body(circle(76, 65, 8), "#FF7A7A"))


def p_drone():
    return (line("M28 44 L100 44", OUTLINE, 8) + body(ellipse(28, 40, 22, 6), "#C7D2DC") +
            body(ellipse(100, 40, 22, 6), "#C7D2DC") + body(rect(40, 50, 48, 34, 14), TEAL) +
            flat(circle(64, 67, 8), CYAN) + line("M46 84 L38 102 M82 84 L90 102", OUTLINE, 5))


def p_satellite():
    return (body(rect(8, 48, 36, 32, 4), BLUE) + body(rect(84, 48, 36, 32, 4), BLUE) +
            line("M8 64 H44 M84 64 H120 M26 48 V80 M102 48 V80", "#BFEFFF", 3) + body(rect(46, 40, 36, 48, 8), "#C7D2DC") +
            line("M64 40 V22", OUTLINE, 5) + body(circle(64, 20, 7), RED))


def p_reactor():
    return (body(rect(26, 30, 76, 80, 14), "#6D8091") + body(circle(64, 66, 24), CYAN) +
            flat(circle(64, 66, 12), "#FFFFFF") + body(rect(44, 16, 40, 16, 6), "#9FB0BF"))


def p_hologram():
    return (body(ellipse(64, 104, 44, 12), "#6D8091") +
            f'<polygon points="30,98 98,98 84,30 44,30" fill="{CYAN}" opacity="0.45"/>' +
            body(circle(64, 52, 20), "#9CFBFF") + line("M34 70 H94 M40 84 H88", "#FFFFFF", 3))


def p_mech():
    return (body(rect(36, 18, 56, 44, 10), PURPLE) + flat(rect(46, 30, 36, 12, 6), CYAN) +
            body(rect(20, 30, 14, 40, 6), "#6D8091") + body(rect(94, 30, 14, 40, 6), "#6D8091") +
            body(rect(40, 64, 18, 46, 6), "#5A5290") + body(rect(70, 64, 18, 46, 6), "#5A5290"))


def p_rocket():
    return (body(path("M64 8 Q92 34 88 84 H40 Q36 34 64 8 Z"), "#F4F7FA") + body(circle(64, 48, 12), "#5AD1FF") +
            body(poly("40,70 20,100 42,96"), RED) + body(poly("88,70 108,100 86,96"), RED) +
            body(path("M50 86 H78 L72 116 Q64 124 56 116 Z"), ORANGE))


def p_starship():
    return (body(path("M8 72 Q40 40 96 50 Q120 58 120 72 Q120 86 96 92 Q40 104 8 72 Z"), "#C7D2DC") +
            body(ellipse(76, 60, 20, 12), CYAN) + body(poly("30,60 16,34 52,54"), PURPLE) +
            body(poly("30,84 16,110 52,90"), PURPLE) + line("M4 72 H20", ORANGE, 8))


def p_portal():
    return (body(ellipse(64, 64, 44, 54), PURPLE) + flat(ellipse(64, 64, 32, 42), "#2B1F5C") +
            f'<path d="M64 34 A20 28 0 1 1 44 64" fill="none" stroke="{CYAN}" stroke-width="7" stroke-linecap="round"/>' +
            f'<path d="M64 50 A10 14 0 1 0 74 64" fill="none" stroke="#B58CFF" stroke-width="6" stroke-linecap="round"/>')


PRODUCTS = {
    1: [p_wood, p_plank, p_brick, p_glass, p_cloth, p_paper, p_pottery, p_leather, p_bread, p_furniture],
    2: [p_steel, p_gear, p_tire, p_engine, p_battery, p_chip, p_phone, p_car, p_robot, p_plane],
    3: [p_crystal, p_laser, p_drone, p_satellite, p_reactor, p_hologram, p_mech, p_rocket, p_starship, p_portal],
}


# The tools, one shape per factory number, coloured by world ----------------------------

def t_axe(a):
    return body(rect(58, 20, 12, 92, 5), WOOD) + body(path("M54 22 Q22 26 20 54 Q40 50 58 52 Z"), a)


def t_saw(a):
    teeth = " ".join(f"L{24 + i * 10} {96 + (6 if i % 2 else 0)}" for i in range(8))
    return (body(path(f"M20 60 H100 L100 96 {teeth} L20 96 Z"), "#C7D2DC") + body(rect(96, 52, 22, 48, 8), a))


def t_hammer(a):
    return body(rect(58, 40, 12, 74, 5), WOOD) + body(rect(28, 20, 72, 28, 6), a)


def t_trowel(a):
    return body(poly("64,20 100,64 64,92 28,64"), "#C7D2DC") + body(rect(58, 88, 12, 30, 5), a)


def t_spool(a):
    return (body(rect(36, 20, 56, 16, 6), WOOD) + body(rect(44, 34, 40, 60, 4), a) +
            line("M44 46 H84 M44 58 H84 M44 70 H84 M44 82 H84", dark(a, 0.25), 3) + body(rect(36, 92, 56, 16, 6), WOOD))


def t_brush(a):
    return body(rect(58, 14, 12, 60, 5), WOOD) + body(rect(44, 70, 40, 14, 4), "#C7D2DC") + \
        body(path("M44 84 H84 L80 114 H48 Z"), a)


def t_wheel(a):
    return body(circle(64, 64, 46), a) + body(circle(64, 64, 16), WOOD) + \
        line("M64 18 V110 M18 64 H110 M32 32 L96 96 M96 32 L32 96", dark(a, 0.3), 5)


def t_needle(a):
    return body(path("M30 100 L92 22 L100 30 L38 108 Z"), "#C7D2DC") + \
        line("M92 28 Q118 60 80 84 Q50 100 70 116", a, 7)


def t_wrench(a):
    return (body(path("M40 96 L82 54 Q76 30 96 20 L100 36 L112 40 L108 24 Q124 44 108 60 Q94 66 88 60 L46 102 Z"),
                 "#C7D2DC") + body(circle(40, 100, 12), a))


def t_gear_tool(a):
    return body(gear_shape(64, 64, 46, 10), a) + body(circle(64, 64, 14), "#C7D2DC")


TOOLS = [t_axe, t_saw, t_hammer, t_trowel, t_spool, t_brush, t_wheel, t_needle, t_wrench, t_gear_tool]
TOOL_COLOURS = {1: ["#E8743B", RED, "#B5651D", "#D9813F", "#E85C8A", "#4CBB5E", "#C07A3E", "#8B5A33", ORANGE, WOOD_DARK],
                2: ["#F2C230", STEEL_DARK, "#3C3C44", "#F2C230", GREEN, "#2E4A3E", BLUE, RED, STEEL, BLUE],
                3: ["#B58CFF", RED, TEAL, BLUE, CYAN, "#9CFBFF", PURPLE, ORANGE, "#8E5CF0", "#2FB8A8"]}


def factory_badge(n):
    accent = ["#E8743B", "#D0583A", "#F2C230", "#4CBB5E", "#2E9BF0", "#9C6BFF", "#E85C8A", "#2FB8A8", "#8D6E63",
              "#5AA9E6"][(n - 1) % 10]
    return (body(rect(18, 50, 92, 60, 6), "#F4D6A6") + body(poly("12,54 40,26 68,54 96,26 116,54"), accent) +
            body(rect(80, 14, 16, 30, 3), STEEL) + body(rect(30, 74, 22, 36, 3), WOOD) +
            body(rect(64, 70, 34, 22, 4), "#BFEFFF") + badge_text(str(n), 100, 100, RED, 20))


# Buttons, panels and other interface pieces ---------------------------------------------

def button_face():
    # White so the template's colour tints it; the bevel is a darker grey so it darkens the tint.
    return svg(f'<rect x="3" y="3" width="90" height="90" rx="24" fill="#6E6E6E"/>'
               f'<rect x="3" y="3" width="90" height="82" rx="24" fill="#FFFFFF"/>'
               f'<rect x="12" y="9" width="72" height="22" rx="11" fill="#FFFFFF" opacity="0.6"/>'
               f'<rect x="3" y="3" width="90" height="90" rx="24" fill="none" stroke="#4A4A4A" stroke-width="4"/>',
               96, 96)


def panel():
    return svg('<rect x="4" y="4" width="120" height="120" rx="28" fill="#C9AE86"/>'
               '<rect x="4" y="4" width="120" height="112" rx="28" fill="#E0C9A6"/>'
               '<rect x="14" y="14" width="100" height="92" rx="20" fill="#FFF6E5"/>'
               '<rect x="4" y="4" width="120" height="120" rx="28" fill="none" stroke="#3B2A1E" stroke-width="5"/>')


def card():
    return svg('<rect x="3" y="3" width="90" height="90" rx="18" fill="#D9C3A0"/>'
               '<rect x="3" y="3" width="90" height="86" rx="18" fill="#FFFFFF"/>'
               '<rect x="3" y="3" width="90" height="90" rx="18" fill="none" stroke="#C9AE86" stroke-width="3"/>', 96, 96)


def inset():
    return svg('<rect x="2" y="2" width="92" height="92" rx="20" fill="#FFFFFF"/>'
               '<rect x="2" y="2" width="92" height="10" rx="5" fill="#000000" opacity="0.12"/>', 96, 96)


def rounded():
    return svg('<rect x="0" y="0" width="64" height="64" rx="16" fill="#FFFFFF"/>', 64, 64)


def bar_back():
    return svg('<rect x="2" y="2" width="60" height="28" rx="14" fill="#FFFFFF"/>'
               '<rect x="2" y="2" width="60" height="28" rx="14" fill="none" stroke="#3B2A1E" stroke-width="3" '
               'opacity="0.6"/>', 64, 32)


def bar_fill():
    return svg('<rect x="0" y="0" width="64" height="32" rx="12" fill="#FFFFFF"/>'
               '<rect x="6" y="4" width="52" height="8" rx="4" fill="#FFFFFF" opacity="0.9"/>'
               '<rect x="0" y="20" width="64" height="12" rx="6" fill="#000000" opacity="0.18"/>', 64, 32)


def close_button():
    return svg(body(circle(64, 64, 52), RED) + line("M44 44 L84 84 M84 44 L44 84", "#FFFFFF", 14) +
               shine(42, 34, 12, 7))


def badge():
    return svg(body(circle(64, 64, 50), RED) + shine(44, 40, 12, 7))


def glow():
    return svg('<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
               '<stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.45"/>'
               '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
               '<circle cx="64" cy="64" r="64" fill="url(#g)"/>')


def wheel():
    import math
    colours = ["#FFC83D", "#E8505B", "#5AD1FF", "#4CBB5E", "#F5A623", "#9C6BFF", "#2E9BF0", "#E85C8A"]
    out = f'<circle cx="128" cy="128" r="124" fill="{OUTLINE}"/>'
    for i in range(8):
        # Sector i is centred at i*45 degrees, clockwise from the top.
        a0 = math.radians(i * 45 - 22.5 - 90)
        a1 = math.radians(i * 45 + 22.5 - 90)
        x0, y0 = 128 + 114 * math.cos(a0), 128 + 114 * math.sin(a0)
        x1, y1 = 128 + 114 * math.cos(a1), 128 + 114 * math.sin(a1)
        out += (f'<path d="M128 128 L{x0:.1f} {y0:.1f} A114 114 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{colours[i]}" '
                f'stroke="#FFF6E5" stroke-width="3"/>')
    out += f'<circle cx="128" cy="128" r="22" fill="#FFF6E5" stroke="{OUTLINE}" stroke-width="6"/>'
    return svg(out, 256, 256)


def pointer():
    return svg(body(path("M64 120 L28 30 Q64 4 100 30 Z"), RED) + body(circle(64, 36, 12), "#FFF6E5"))


def finger():
    return svg(body(path("M50 60 V20 Q50 8 60 8 Q70 8 70 20 V56 L92 60 Q108 64 106 80 L100 110 Q98 122 84 122 "
                         "H60 Q50 122 44 112 L26 84 Q20 74 30 70 Q38 66 44 74 L50 82 Z"), "#FFE0C2") +
               line("M70 60 V76 M86 62 V78", dark("#FFE0C2", 0.3), 4) + shine(56, 22, 5, 8))


def unlocked():
    return svg(line("M40 58 V38 Q40 14 64 14 Q88 14 88 38 V44", "#9FB0BF", 14) +
               line("M40 58 V38 Q40 14 64 14 Q88 14 88 38 V44", OUTLINE, 4) +
               body(rect(24, 58, 80, 58, 14), GOLD) + flat(circle(64, 82, 9), OUTLINE) + flat(rect(60, 84, 8, 18, 3),
                                                                                            OUTLINE) +
               shine(40, 70, 10, 6))


def worker_icon():
    return svg(person(64, 68, 1.2, BLUE, ORANGE))


def circle_face():
    """A white disc with one shading step, for round images the template's colour tints."""
    return svg(body(circle(64, 64, 56), "#FFFFFF"))


def ring():
    """The ring that grows under the guide's fingertip as it presses."""
    return svg(f'<circle cx="64" cy="64" r="52" fill="#FFFFFF" opacity="0.35"/>' +
               line("M64 12 A52 52 0 1 1 63.9 12", "#FFFFFF", 10))


def video():
    """A video advert's screen with its play mark; white, so the template's colour tints it."""
    return svg(body(rect(10, 22, 108, 78, 14), "#FFFFFF") + body(rect(44, 100, 40, 10, 4), "#FFFFFF") +
               body(poly("52,42 52,82 86,62"), OUTLINE, False, False))


def build_icon():
    return svg(body(circle(64, 64, 54), ORANGE) + body(rect(56, 50, 14, 58, 5), WOOD) +
               body(rect(30, 26, 62, 28, 8), STEEL) + flat(rect(36, 30, 50, 8, 4), light(STEEL)))


def upgrade_icon():
    return svg(body(circle(64, 64, 54), BLUE) + arrow_up(64, 64, 0.8, GREEN))


# The table of every sprite ---------------------------------------------------------------

def sprites():
    out = {}
    out["Gold"] = svg(coin())
    out["Diamond"] = svg(gem())
    out["New"] = svg(gift_box(64, 74, 84, GREEN, GOLD) + badge_text("!", 100, 30, RED, 18))
    out["GoldProduct"] = svg(coin(56, 70, 38) + arrow_up(98, 40, 0.5, GREEN))
    out["Gift"] = svg(gift_box())
    out["FlyMainCoin"] = svg(coin(48, 76, 34) + coin(80, 52, 34))
    out["FlyMainBoost"] = svg(body(circle(64, 64, 52), ORANGE) +
                              '<text x="64" y="80" font-family="sans-serif" font-weight="bold" font-size="46" '
                              'text-anchor="middle" fill="#FFFFFF" stroke="#3B2A1E" stroke-width="2">x2</text>')
    out["FlyMainSpeed"] = svg(body(circle(64, 64, 52), BLUE) + bolt(64, 64, 0.9, GOLD))
    out["FlyAutoCollect"] = svg(body(path("M28 24 V64 Q28 100 64 100 Q100 100 100 64 V24 H80 V64 Q80 80 64 80 "
                                          "Q48 80 48 64 V24 Z"), RED) + flat(rect(28, 24, 20, 14), "#C7D2DC") +
                                flat(rect(80, 24, 20, 14), "#C7D2DC") + coin(64, 104, 18))
    out["FlyAddItem"] = svg(body(rect(18, 40, 72, 64, 8), WOOD) + line("M18 60 H90", WOOD_DARK, 4) +
                            badge_text("+", 96, 36, GREEN, 24))
    out["FlyAddCapacity"] = svg(body(rect(18, 24, 92, 88, 8), WOOD) + line("M18 54 H110 M18 84 H110", WOOD_DARK, 5) +
                                arrow_up(64, 64, 0.5, GREEN))
    for n in range(1, 11):
        out[f"factory_{n}"] = svg(factory_badge(n))
    for lounge in range(1, 4):
        colour = [ORANGE, BLUE, PURPLE][lounge - 1]
        out[f"Lounge{lounge}_PosCount"] = svg(body(rect(30, 40, 68, 40, 10), colour) + body(rect(24, 30, 16, 70, 6),
                                                                                            dark(colour, 0.1)) +
                                              body(rect(30, 80, 10, 26, 3), WOOD_DARK) +
                                              body(rect(88, 80, 10, 26, 3), WOOD_DARK))
        out[f"Lounge{lounge}_Gold"] = svg(body(rect(20, 60, 88, 40, 10), colour) + coin(64, 50, 30))
        out[f"Lounge{lounge}_Time"] = svg(clock(64, 64, 46, colour))
    for n in range(1, 4):
        field_colour = ["#A8D37A", "#5AA9E6", "#F4D6A6"][n - 1]
        out[f"Upgrade_FarmLv0{n}"] = svg(body(rect(16, 52, 96, 56, 12), field_colour) + arrow_up(64, 48, 0.7, GREEN))
        out[f"Upgrade_FarmCount0{n}"] = svg(body(rect(16, 52, 96, 56, 12), field_colour) +
                                            badge_text("+", 64, 48, ORANGE, 28))
        out[f"farmer_0{n}"] = svg(person(64, 70, 1.1, [GREEN, BLUE, ORANGE][n - 1], ["#F2C230", RED, WOOD][n - 1]))
    out["iconBuiliding01"] = svg(house(64, 70, 80, "#F4D6A6", RED))
    out["iconBuiliding02"] = svg(house(64, 70, 80, "#E3E8EE", BLUE))
    out["iconBuiliding03"] = svg(body(rect(20, 40, 88, 70, 6), RED) + body(path("M14 44 Q64 4 114 44 Z"), "#9A3A30") +
                                 body(rect(50, 70, 28, 40, 4), "#F4D6A6") + line("M50 70 L78 110 M78 70 L50 110", WOOD_DARK, 4))
    out["iconBuiliding04"] = svg(body(rect(34, 20, 60, 90, 8), "#E3E8EE") + body(rect(46, 34, 36, 20, 4), "#5AD1FF") +
                                 body(rect(46, 62, 36, 20, 4), "#5AD1FF") + body(rect(56, 88, 16, 22, 3), WOOD))
    out["ProductPrize_image"] = svg(coin(56, 72, 40) + arrow_up(98, 40, 0.5, GREEN))
    out["AnimationSpeed_image"] = svg(person(56, 70, 1.0, BLUE, None) + bolt(98, 46, 0.5, GOLD))
    out["GifAddRatio_image"] = svg(gift_box(56, 74, 70) + badge_text("%", 100, 32, GREEN, 22))
    out["SpeedTime_image"] = svg(clock(56, 68, 42, BLUE) + bolt(100, 42, 0.45, GOLD))
    out["FreeGold_image"] = svg(coin(50, 76, 34) + coin(82, 56, 34) + badge_text("+", 30, 30, GREEN, 20))
    out["UpgradeCost_image"] = svg(coin(60, 64, 42) + line("M30 100 L100 30", RED, 10))
    out["icon_Farming"] = svg(body(path("M64 112 V50"), GREEN) + line("M64 112 V44", "#2F8A40", 8) +
                              body(ellipse(46, 56, 18, 10), GREEN) + body(ellipse(82, 46, 18, 10), GREEN) +
                              body(ellipse(64, 28, 12, 20), "#F2C230"))
    out["icon_Fishing"] = svg(body(path("M16 64 Q50 26 96 56 L116 40 V88 L96 72 Q50 102 16 64 Z"), BLUE) +
                              flat(circle(36, 60, 6), OUTLINE))
    out["icon_Chicken"] = svg(body(ellipse(62, 76, 40, 32), "#FFFFFF") + body(circle(86, 42, 20), "#FFFFFF") +
                              body(poly("104,40 118,46 104,52"), ORANGE) + body(path("M80 22 Q86 8 94 22 Z"), RED) +
                              flat(circle(90, 38, 4), OUTLINE))
    for i, n in enumerate([1, 2, 3]):
        out[f"store_gold_{n}"] = svg("".join(coin(40 + 24 * k, 82 - 18 * k, 30) for k in range(n)))
        out[f"store_diamond_{n}"] = svg("".join(gem(44 + 20 * k, 76 - 14 * k, 0.6) for k in range(n)))
    for n in range(1, 3):
        out[f"store_boost_{n}"] = svg(body(circle(64, 64, 52), ORANGE) +
                                      f'<text x="64" y="80" font-family="sans-serif" font-weight="bold" font-size="46" '
                                      f'text-anchor="middle" fill="#FFFFFF" stroke="#3B2A1E" stroke-width="2">x{n + 1}</text>')
        out[f"store_speed_{n}"] = svg(body(circle(64, 64, 52), BLUE) + bolt(64, 64, 0.9, GOLD) +
                                      (badge_text("+", 100, 100, GREEN, 18) if n == 2 else ""))
    no_ad = (body(rect(16, 30, 96, 68, 12), "#3C3C44") +
             '<text x="64" y="76" font-family="sans-serif" font-weight="bold" font-size="34" text-anchor="middle" '
             'fill="#FFFFFF">AD</text>' + line("M22 104 L106 24", RED, 12))
    out["store_noad_7days"] = svg(no_ad + badge_text("7", 100, 100, ORANGE, 20))
    out["store_noad_forever"] = svg(no_ad + badge_text("∞", 100, 100, GREEN, 20))
    for world in (1, 2, 3):
        for n in range(1, 11):
            out[f"produce_{world}_{n}"] = svg(PRODUCTS[world][n - 1]())
            out[f"tool_{world}_{n}"] = svg(TOOLS[n - 1](TOOL_COLOURS[world][n - 1]))
    out["Finger"] = finger()
    out["UI_Button"] = button_face()
    out["UI_Panel"] = panel()
    out["UI_Card"] = card()
    out["UI_Inset"] = inset()
    out["UI_Rounded"] = rounded()
    out["UI_BarBack"] = bar_back()
    out["UI_BarFill"] = bar_fill()
    out["UI_Close"] = close_button()
    out["UI_Badge"] = badge()
    out["UI_Glow"] = glow()
    out["UI_Wheel"] = wheel()
    out["UI_Pointer"] = pointer()
    out["UI_Worker"] = worker_icon()
    out["UI_Unlocked"] = unlocked()
    out["UI_Clock"] = svg(clock(64, 64, 50, BLUE))
    out["UI_Circle"] = circle_face()
    out["UI_Ring"] = ring()
    out["UI_Video"] = video()
    out["UI_Build"] = build_icon()
    out["UI_Upgrade"] = upgrade_icon()
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "Sprites")
    os.makedirs(target, exist_ok=True)
    made = sprites()
    for name, text in sorted(made.items()):
        with open(os.path.join(target, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)
    print(f"{len(made)} sprites written to {target}")


if __name__ == "__main__":
    main()
