#pragma once
// A virtual printer over the system's print queue. No printer driver is
// assumed: a job writes the PDF the spool would get into a private folder
// (0700), one file per job named by the caller, and ending the job hands
// that file to the queue (`lp -d`, an argument list, never a shell) only
// when a queue name is configured; otherwise the file stays where it is.
//
// The device mode holds what a driver's would for the engine: the device
// name (32 characters), copies, quality, collation, paper code and
// orientation. The papers are a fixed list of driver codes and names; the
// resolution is 600 dpi, the physical size the paper's, the physical offsets 0.
//
// One printer per process (Printer()); main thread only. Nothing here raises.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Pdf.h"

namespace platform {

enum class TPrinterOrientation : uint8_t { poPortrait, poLandscape };

struct TDeviceMode {
  std::array<char16_t, 32> DeviceName{};  // NUL-padded
  int16_t Copies = 1;
  int16_t PrintQuality = 600;
  int16_t Collate = 0;  // 1: collated
  int16_t PaperSize = 9;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
  // The name from a text, cut to 32 characters.
  void SetDeviceName(std::u16string_view ANom);
  std::u16string Nom() const;
  friend bool operator==(const TDeviceMode&, const TDeviceMode&) = default;
};

struct TPapierImprimante {
  uint16_t Code;
  const char16_t* Nom;
  int32_t Largeur, Hauteur;  // tenths of a millimetre, portrait
};
// Letter 1, Legal 5, A3 8, A4 9, A5 11...
const std::vector<TPapierImprimante>& PapiersImprimante();
const TPapierImprimante* PapierDeCode(uint16_t ACode);

// What ending a job did.
struct TResultatTravail {
  std::filesystem::path Fichier;  // the PDF written (kept unless handed over and removed by nobody)
  bool Ecrit = false;             // the PDF is complete
  bool Remis = false;             // handed to the queue, which answered 0
  int Statut = 0;                 // the hand-off's exit status (-1 not started)
  std::string Erreur;             // why the file or the hand-off failed
};

// The hand-off: runs the argument list (argv[0] is the program) and answers
// its exit status, -1 when it could not start.
using TRemiseFileAttente = std::function<int(const std::vector<std::string>& AArguments)>;

struct TConfigurationImprimante {
  // The system queue the jobs go to; empty: none (the default).
  std::u16string FileAttente;
  // The spool folder; empty: $XDG_CACHE_HOME (or ~/.cache) /quorvel/impression.
  std::filesystem::path RepertoireSpool;
  // Empty: the real `lp`, waited for.
  TRemiseFileAttente Remise;
};
// The process's settings (reset with the process context).
TConfigurationImprimante& ConfigurationImprimante();

class TImprimante {
 public:
  TImprimante();
  ~TImprimante();

  static constexpr int32_t kPixelsParPouce = 600;
  // "Quorvel PDF", or the configured queue's name.
  std::u16string NomPeripherique() const;
  std::vector<std::u16string> Printers() const { return {NomPeripherique()}; }

  // The current device mode (its name refreshed from the settings).
  TDeviceMode& DeviceMode();
  TPrinterOrientation Orientation() const { return FDeviceMode.Orientation; }
  void SetOrientation(TPrinterOrientation AOrientation) { FDeviceMode.Orientation = AOrientation; }

  // Device pixels of the current paper in the current orientation.
  int32_t PhysicalWidth() const;
  int32_t PhysicalHeight() const;
  int32_t PageWidth() const { return PhysicalWidth(); }
  int32_t PageHeight() const { return PhysicalHeight(); }
  static constexpr int32_t PhysicalOffsetX() { return 0; }
  static constexpr int32_t PhysicalOffsetY() { return 0; }

  std::u16string Title;
  bool Printing() const { return FPdf != nullptr; }
  // Starts a job into the spool folder, as ANomFichier.pdf (a name without
  // separators, already made valid by the caller); empty when sound.
  std::string BeginDoc(std::u16string_view ANomFichier);
  // Adds the page (a recording in device pixels) on a sheet of the current
  // paper and orientation; turned a quarter when its orientation differs.
  void DessinerPage(const TMetafile& APage, TPrinterOrientation AOrientationPage);
  int NombrePagesTravail() const { return FPdf ? FPdf->NombrePages() : 0; }
  // Ends the job: the file is written, then handed to the queue when one is
  // configured (`lp -d queue -t title -n copies -o collate=...`).
  TResultatTravail EndDoc();
  // Stops the job; its file is removed.
  void Abort();
  // The arguments EndDoc would hand over for that file.
  std::vector<std::string> ArgumentsRemise(const std::filesystem::path& AFichier);
  // The spool folder, created 0700 when missing; empty path with a reason
  // when it cannot be made private.
  std::filesystem::path RepertoireSpool(std::string& AErreur) const;

 private:
  TDeviceMode FDeviceMode;
  std::unique_ptr<TPDFQuorvel> FPdf;
};

// The process's printer (reset with the process context).
TImprimante& Printer();

}  // namespace platform
