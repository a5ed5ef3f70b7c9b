package org.duas.reader;

import org.libsdl.app.SDLActivity;

/**
 * The reader's activity: SDL's activity with our native libraries. SDL loads them in this
 * order, each after the ones it links against, and calls SDL_main in the last one (libmain.so,
 * the project's CMake target "main").
 */
public class DuasActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {
            "SDL2",
            "SDL2_image",
            "SDL2_mixer",
            "SDL2_ttf",
            "main"
        };
    }
}
