// Draws the picture towards a colour, as far as the colour's alpha says. Half of it lights the scene and half veils it,
// so that a strong tint leaves the map readable.
uniform vec4 _Color;

void main() {
    vec3 picture = texture(_MainTex, uv).rgb;
    vec3 tinted = _Color.rgb * (picture + 0.4);
    fragColor = vec4(mix(picture, tinted, _Color.a), 1.0);
}
