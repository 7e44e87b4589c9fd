// Draws the picture towards a colour, as far as the colour's alpha says. It acts mostly as coloured light rather than as
// a veil, so that a strong tint leaves the map readable.
uniform vec4 _Color;

void main() {
    vec3 picture = texture(_MainTex, uv).rgb;
    vec3 tinted = _Color.rgb * (picture * 1.25 + 0.15);
    fragColor = vec4(mix(picture, tinted, _Color.a), 1.0);
}
