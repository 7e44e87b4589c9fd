"""The heads and bodies that residents and the player are made of. Saved games hold these ids, so never rename one.

The game tells a person's gender from the head's id: it contains "Female" or it does not.
"""

from .body import Body
from .face import Face
from .head import Head
from .pen import GOLD, GREEN, INK, PAPER, PLUM, RED, SKY, TEAL, WHITE

PORCELAIN, PEACH, SAND, OLIVE = "#fadcc4", "#f4c6a0", "#ecbf8e", "#dba774"
TAN, BRONZE, UMBER, EBONY = "#c98d5e", "#ad7046", "#8f5a3a", "#74472f"
BLACK, COCOA, CHESTNUT, GINGER, BLOND, SILVER = "#2b2430", "#46302a", "#7a4a2b", "#c2562b", "#e8b954", "#d9dbe2"
DENIM, KHAKI, LEATHER, ORANGE, ROSE = "#41679e", "#b89b6a", "#7a4a2b", "#ec7f32", "#e0708a"

FACES = {
    "bright": Face(),
    "bold": Face(brow="#241a1c", brow_width=6.5, smile="grin"),
    "fair": Face(iris="#3f7fae", brow="#8a5228", smile="grin"),
    "elder": Face(iris="#55606e", brow="#b4b6c0", brow_width=7, smile="closed"),
    "lashes": Face(brow_width=4, lashes=True),
    "lipstick": Face(brow="#241a1c", brow_width=4, lashes=True, lips="#b83a4b", smile="grin"),
    "fair_lashes": Face(iris="#3c8a63", brow="#8a4a26", brow_width=4, lashes=True),
    "gentle": Face(brow="#5e4c4c", brow_width=3.6, lashes=True, lips="#a8384a", smile="closed"),
}

HEADS = {
    "FemaleBob": Head(PEACH, "bob", GINGER, FACES["fair_lashes"], TEAL, glasses="round", freckles=True),
    "MaleFade": Head(UMBER, "fade", BLACK, FACES["bold"], skull="square"),
    "FemaleAfro": Head(EBONY, "afro", BLACK, FACES["lipstick"], earrings=GOLD),
    "MaleParted": Head(PEACH, "side_part", CHESTNUT, FACES["fair"], skull="square", whiskers="stubble"),
    "FemaleLong": Head(OLIVE, "long", COCOA, FACES["lipstick"], skull="heart"),
    "MaleSpiky": Head(SAND, "spiky", BLACK, FACES["bright"], skull="heart", glasses="square"),
    "FemaleBun": Head(PORCELAIN, "bun", SILVER, FACES["gentle"], PLUM, glasses="round", frames=PLUM, earrings=WHITE, wrinkles=True),
    "MaleTurban": Head(TAN, "turban", BLACK, FACES["bold"], "#3d6fc0", whiskers="beard"),
    "FemaleScarf": Head(TAN, "headscarf", BLACK, FACES["lashes"], PLUM),
    "MaleBalding": Head(PORCELAIN, "balding", SILVER, FACES["elder"], whiskers="moustache", wrinkles=True),
    "FemalePonytail": Head(PORCELAIN, "ponytail", BLOND, FACES["fair_lashes"], RED, skull="heart"),
    "MaleLocs": Head(EBONY, "locs", COCOA, FACES["bright"], whiskers="goatee"),
    "FemaleBraids": Head(BRONZE, "braids", BLACK, FACES["lashes"], SKY),
    "MaleCurly": Head(PORCELAIN, "curly", GINGER, FACES["fair"], freckles=True),
    "FemalePixie": Head(SAND, "pixie", BLACK, FACES["lashes"], "#3aa9a4", skull="heart", earrings=SKY),
    "MaleCap": Head(OLIVE, "fade", COCOA, FACES["bright"], RED, hat="cap"),
    "FemaleCurls": Head(UMBER, "curly", "#bfc1cb", FACES["gentle"], glasses="square", frames=RED, earrings=GOLD, wrinkles=True),
    "MaleGreybeard": Head(BRONZE, "fade", "#c9cbd3", FACES["elder"], skull="square", glasses="round", whiskers="beard"),
}

BODIES = {
    "FemaleBlazer": Body("blazer", TEAL, build="slim", skirt="#1d5560", trousers="#4a4257"),
    "FemaleDress": Body("dress", RED, accent=INK, skirt=RED, short_sleeves=True, trousers="#39405c", shoes=RED),
    "FemaleCardigan": Body("cardigan", ROSE, build="broad", skirt="#5c4a86", trousers="#8c8296", shoes=LEATHER),
    "FemaleHoodie": Body("hoodie", GOLD, build="slim", trousers=DENIM, shoes=TEAL, footwear="sneakers"),
    "FemaleOveralls": Body("overalls", DENIM, "#f7e3b5", short_sleeves=True, trousers=DENIM, shoes=GOLD, footwear="boots"),
    "FemaleSuit": Body("blazer", PLUM, accent=WHITE, second="#f6d9e0", trousers="#5f4385"),
    "FemaleStripes": Body("stripes", "#3d8fc4", build="broad", trousers=INK, shoes=RED, footwear="sneakers"),
    "MaleSuit": Body("suit", "#34508c", WHITE, RED, trousers="#2b4070"),
    "MalePlaid": Body("plaid", RED, INK, build="broad", trousers=DENIM, shoes=LEATHER, footwear="boots"),
    "MaleCardigan": Body("cardigan", "#d9a03c", SKY, LEATHER, trousers="#5b6678", shoes=LEATHER),
    "MaleHoodie": Body("hoodie", PLUM, build="slim", trousers="#39405c", shoes=ORANGE, footwear="sneakers"),
    "MaleVest": Body("vest", ORANGE, "#4a6288", build="broad", trousers="#4b5468", shoes=KHAKI, footwear="boots"),
    "MaleJersey": Body("jersey", SKY, WHITE, INK, build="slim", short_sleeves=True, trousers=INK, shoes=RED, footwear="sneakers"),
    "MaleApron": Body("apron", GREEN, PAPER, short_sleeves=True, trousers=KHAKI, shoes=LEATHER),
}
