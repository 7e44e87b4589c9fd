// Drains colour: 0 leaves the picture alone and 1 makes it grey.
uniform float _Saturation;

void main() {
    vec3 picture = texture(_MainTex, uv).rgb;
    float grey = dot(picture, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(picture, vec3(grey), _Saturation), 1.0);
}
