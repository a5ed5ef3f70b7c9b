/* Synthesizes a text file with espeak-ng's library, as the espeak-ng command does
 * (`espeak-ng -v VOICE -s RATE -f TEXT -w OUT.wav`), and prints when each word is said.
 *
 *   speak-words VOICE RATE TEXT OUT.wav > WORDS.tsv
 *
 * Each line of WORDS.tsv is one word event of the synthesizer: the word's first character
 * (code points from the start of the text, from 1, as espeak counts), then the first and the
 * last sample of sound of the word, in seconds of OUT.wav. A word event marks where the
 * synthesizer starts the word, pauses included; the sound proper is found in the synthesizer's
 * own samples, between that event and the next one. */
#include <espeak-ng/speak_lib.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Below this the output counts as silence: about -50 dB of full scale. */
#define SILENCE 100

static short* samples;
static size_t sampleCount, sampleCapacity;
static struct {
    int textPosition;
    size_t sample;
} words[4096];
static size_t wordCount;

static int OnSynth(short* wav, int count, espeak_EVENT* events) {
    for (espeak_EVENT* e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_WORD)
            continue;
        if (wordCount == sizeof words / sizeof words[0]) {
            fprintf(stderr, "speak-words: more than %zu words\n", wordCount);
            exit(1);
        }
        words[wordCount].textPosition = e->text_position;
        words[wordCount].sample = (size_t)e->audio_position * 22050 / 1000;
        ++wordCount;
    }
    if (!wav || count <= 0)
        return 0;
    if (sampleCount + (size_t)count > sampleCapacity) {
        sampleCapacity = (sampleCount + (size_t)count) * 2;
        samples = realloc(samples, sampleCapacity * sizeof *samples);
        if (!samples) {
            fputs("speak-words: out of memory\n", stderr);
            exit(1);
        }
    }
    memcpy(samples + sampleCount, wav, (size_t)count * sizeof *samples);
    sampleCount += (size_t)count;
    return 0;
}

static int Loud(size_t i) { return abs(samples[i]) >= SILENCE; }

static void Put32(FILE* f, unsigned v) {
    unsigned char b[4] = { v & 255, (v >> 8) & 255, (v >> 16) & 255, v >> 24 };
    fwrite(b, 1, 4, f);
}

static void Put16(FILE* f, unsigned v) {
    unsigned char b[2] = { v & 255, v >> 8 };
    fwrite(b, 1, 2, f);
}

static void WriteWav(const char* path, int rate) {
    FILE* f = fopen(path, "wb");
    if (!f) {
        perror(path);
        exit(1);
    }
    unsigned bytes = (unsigned)(sampleCount * 2);
    fwrite("RIFF", 1, 4, f);
    Put32(f, 36 + bytes);
    fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, 1);
    Put32(f, (unsigned)rate);
    Put32(f, (unsigned)rate * 2);
    Put16(f, 2);
    Put16(f, 16);
    fwrite("data", 1, 4, f);
    Put32(f, bytes);
    for (size_t i = 0; i < sampleCount; ++i)
        Put16(f, (unsigned)(unsigned short)samples[i]);
    fclose(f);
}

static char* ReadText(const char* path) {
    FILE* f = fopen(path, "rb");
    if (!f) {
        perror(path);
        exit(1);
    }
    fseek(f, 0, SEEK_END);
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    char* text = calloc((size_t)size + 1, 1);
    if (!text || fread(text, 1, (size_t)size, f) != (size_t)size) {
        fprintf(stderr, "speak-words: cannot read %s\n", path);
        exit(1);
    }
    fclose(f);
    return text;
}

int main(int argc, char** argv) {
    if (argc != 5) {
        fputs("usage: speak-words VOICE RATE TEXT OUT.wav\n", stderr);
        return 2;
    }
    int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, NULL, 0);
    if (rate != 22050) {
        fprintf(stderr, "speak-words: espeak-ng runs at %d Hz, 22050 expected\n", rate);
        return 1;
    }
    if (espeak_SetVoiceByName(argv[1]) != EE_OK) {
        fprintf(stderr, "speak-words: no voice %s\n", argv[1]);
        return 1;
    }
    espeak_SetParameter(espeakRATE, atoi(argv[2]), 0);
    espeak_SetSynthCallback(OnSynth);
    char* text = ReadText(argv[3]);
    /* The flags the espeak-ng command passes, so that the sound is the same. */
    unsigned flags = espeakCHARS_AUTO | espeakPHONEMES | espeakENDPAUSE;
    if (espeak_Synth(text, strlen(text) + 1, 0, POS_CHARACTER, 0, flags, NULL, NULL) != EE_OK
        || espeak_Synchronize() != EE_OK) {
        fputs("speak-words: synthesis failed\n", stderr);
        return 1;
    }
    WriteWav(argv[4], rate);
    for (size_t w = 0; w < wordCount; ++w) {
        size_t from = words[w].sample, to = w + 1 < wordCount ? words[w + 1].sample : sampleCount;
        if (to > sampleCount)
            to = sampleCount;
        while (from < to && !Loud(from))
            ++from;
        while (to > from && !Loud(to - 1))
            --to;
        printf("%d\t%.4f\t%.4f\n", words[w].textPosition, (double)from / rate, (double)to / rate);
    }
    espeak_Terminate();
    free(text);
    free(samples);
    return 0;
}
