#pragma once
// Ctrl+E: a picture of the supply being edited, written as a PNG file into
// the user's pictures folder (made when missing) and never over a file.
#include <ctime>
#include <string>

class Sequence_Main;

// The picture's file name without its extension: the supply's name (UTF-8)
// with '/', control characters and a leading '.' made '_' and cut to whole
// characters within 100 bytes ("サプライ" when empty), then the date and
// time, as in "Name_2026-12-17_091230".
std::string PictureFileStem(const std::string& utf8Name, const std::tm& localTime);

// Writes the picture; a notice gives the file's folder and name, a refusal the reason.
void SaveSupplyPicture(Sequence_Main& scene);
