// Colours an avatar part: the grey of each texel is a column of the palette's row.
uniform sampler2D _GradientMap;
uniform vec4 _GradientUV;

const int TAPS = 3;

// Two greys blended would name a third colour, so texels are looked up one by one and only the colours are averaged.
void main() {
    ivec2 size = textureSize(_MainTex, 0);
    vec2 centre = uv * vec2(size);
    vec2 footprint = clamp(fwidth(centre), 1.0, 4.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < TAPS * TAPS; ++i) {
        vec2 tap = (vec2(i % TAPS, i / TAPS) + 0.5) / float(TAPS) - 0.5;
        vec4 texel = texelFetch(_MainTex, clamp(ivec2(centre + tap * footprint), ivec2(0), size - 1), 0);
        vec2 inRow = vec2((texel.r * 255.0 + 0.5) / 256.0, 0.5);
        sum += vec4(texture(_GradientMap, _GradientUV.xy + inRow * _GradientUV.zw).rgb, 1.0) * texel.a;
    }
    fragColor = sum / float(TAPS * TAPS) * tint;
}
