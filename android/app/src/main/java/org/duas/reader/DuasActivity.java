package org.duas.reader;

import android.content.pm.ActivityInfo;
import android.graphics.Insets;
import android.os.Build;
import android.os.Bundle;
import android.view.DisplayCutout;
import android.view.View;
import android.view.WindowInsets;

import org.libsdl.app.SDLActivity;

/**
 * The reader's activity: SDL's activity with our native libraries. SDL loads them in this
 * order, each after the ones it links against, and calls SDL_main in the last one (libmain.so,
 * the project's CMake target "main").
 *
 * From Android 15 on, an app that targets it is drawn edge to edge, under the status and
 * navigation bars and into a display cutout. The activity hands those insets, and the
 * screen's density, to the native code, which keeps the canvas inside them.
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

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        super.onCreate(savedInstanceState);
        // SDL's layout holds its surface and fills the window; the insets reach it each time
        // they change (bars shown or hidden, a rotation, a cutout coming into view).
        if (mLayout == null)
            return;
        mLayout.setOnApplyWindowInsetsListener(new View.OnApplyWindowInsetsListener() {
            @Override
            public WindowInsets onApplyWindowInsets(View view, WindowInsets insets) {
                reportScreen(insets);
                return view.onApplyWindowInsets(insets);
            }
        });
        mLayout.requestApplyInsets();
    }

    /**
     * A phone keeps to portrait (the manifest's, and SDL_main's orientation hint). A tablet,
     * 600 dp or more at its narrowest, turns as the reader holds it: its canvas keeps touch
     * targets at 48 dp and stops the reading column at 1920 units either way.
     */
    @Override
    public void setOrientationBis(int w, int h, boolean resizable, String hint) {
        if (getResources().getConfiguration().smallestScreenWidthDp >= 600) {
            setRequestedOrientation(ActivityInfo.SCREEN_ORIENTATION_FULL_USER);
            return;
        }
        super.setOrientationBis(w, h, resizable, hint);
    }

    private void reportScreen(WindowInsets insets) {
        int left;
        int top;
        int right;
        int bottom;
        if (Build.VERSION.SDK_INT >= 30) {
            Insets edges = insets.getInsets(WindowInsets.Type.systemBars() | WindowInsets.Type.displayCutout());
            left = edges.left;
            top = edges.top;
            right = edges.right;
            bottom = edges.bottom;
        } else {
            left = insets.getSystemWindowInsetLeft();
            top = insets.getSystemWindowInsetTop();
            right = insets.getSystemWindowInsetRight();
            bottom = insets.getSystemWindowInsetBottom();
            if (Build.VERSION.SDK_INT >= 28) {
                DisplayCutout cutout = insets.getDisplayCutout();
                if (cutout != null) {
                    left = Math.max(left, cutout.getSafeInsetLeft());
                    top = Math.max(top, cutout.getSafeInsetTop());
                    right = Math.max(right, cutout.getSafeInsetRight());
                    bottom = Math.max(bottom, cutout.getSafeInsetBottom());
                }
            }
        }
        float density = getResources().getDisplayMetrics().density;
        try {
            nativeScreenChanged(left, top, right, bottom, density);
        } catch (UnsatisfiedLinkError error) {
            // libmain.so did not load; SDL's activity has already told the reader so.
        }
    }

    /** Window pixels from each edge that the system covers, and pixels per dp. */
    private static native void nativeScreenChanged(int left, int top, int right, int bottom, float density);
}
