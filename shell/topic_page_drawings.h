// The drawings of the topic pages, each computed from the physics of its page.
// They draw in the lower part of the screen (y 235 to 445), below the rows, with
// the graphics library only: the page renderer saves and restores the drawing
// state around them, so they must not call the saving helpers themselves.
#pragma once

void DrawStefanCurves();
void DrawRayleighJeansCurves();
void DrawPlanckCurve();
void DrawWavePacket();
void DrawParticleInABox();
