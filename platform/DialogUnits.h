#pragma once
// Dialog units: a horizontal unit is a quarter of the dialog font's average character width, a vertical unit an
// eighth of its height, so a template keeps its proportions whatever font the system gives it.

class DialogUnits {
public:
    // The 52 letters whose width gives the average character width.
    static constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr int kAlphabetLength = 52;

    // Base units in pixels; a non-positive unit is taken as 1.
    DialogUnits(int averageCharWidth, int charHeight);

    // The base units of a font whose kAlphabet is `alphabetWidth` pixels wide and whose lines are `charHeight`
    // pixels high: the average width is the alphabet's width over 52, rounded to the nearest pixel.
    [[nodiscard]] static DialogUnits FromFont(int alphabetWidth, int charHeight);

    // Pixels for a horizontal or vertical measure in dialog units, rounded to the nearest pixel.
    [[nodiscard]] int ToPixelsX(int x) const;
    [[nodiscard]] int ToPixelsY(int y) const;

    [[nodiscard]] int averageCharWidth() const { return m_averageCharWidth; }
    [[nodiscard]] int charHeight() const { return m_charHeight; }

private:
    int m_averageCharWidth;
    int m_charHeight;
};
