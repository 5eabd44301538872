#pragma once
// A disk file held through a descriptor, with the sharing of the Windows
// file handles that base files rely on: each open says what it does
// (read, or read and write) and what it lets others do (read and write,
// read only, nothing). An open is refused when it does what an earlier
// holder forbids, or forbids what an earlier holder does.
//
// Each holder marks what it does and what it forbids with shared
// open-file-description locks (fcntl F_OFD_SETLK) on four one-byte slots far
// past any content ("reads", "writes", "forbids writing", "forbids
// reading"); an open first asks (F_OFD_GETLK) whether another holder marks a
// slot in its way. Locks are advisory, every program of the system takes
// them; they belong to the open description, so two opens in one process
// meet as two processes do, and they go with the last close.
//
// A refused open is asked again with a bounded back-off (never a busy loop);
// failures answer false with an error text, nothing here raises.
//
// RemplacerAtomiquement writes a whole file crash-safely: a temporary file
// in the same folder, written, flushed to disk (fsync), renamed over the
// target, then the folder flushed, so that after a crash the target is
// either the old content or the new one. TRemplacementAtomique takes the
// same steps for a file written piece by piece, so that a large file is
// never first made whole in memory.
//
// Paths are the system's bytes (std::filesystem::path::native(), to which a
// path converts), so that the many units reaching this header through the
// base files do not parse <filesystem>.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class TAccesFichier { Lecture, LectureEcriture };
enum class TPartageFichier { LectureEcriture, Lecture, Aucun };  // what others may do

class TFichierVerrouille {
 public:
  TFichierVerrouille() = default;
  ~TFichierVerrouille();
  TFichierVerrouille(const TFichierVerrouille&) = delete;
  TFichierVerrouille& operator=(const TFichierVerrouille&) = delete;

  // Opens an existing file (creating it empty when ACreer); a refused
  // sharing is asked again for up to AAttenteMs milliseconds (pauses growing
  // from 1 ms to 50 ms).
  bool Ouvrir(const std::string& AChemin, TAccesFichier AAcces, TPartageFichier APartage, bool ACreer,
              int AAttenteMs, std::string& AErreur);
  void Fermer();
  bool EstOuvert() const { return FDescripteur >= 0; }
  // The descriptor still names a file the system answers for.
  bool EstValide() const;

  int64_t Lire(void* ABuffer, int64_t ACompte);
  // Writes all it can; short of ACompte, DerniereErreurEcriture() says why.
  int64_t Ecrire(const void* ABuffer, int64_t ACompte);
  int DerniereErreurEcriture() const { return FErreurEcriture; }
  int64_t Position() const { return FPosition; }
  void Placer(int64_t APosition) { FPosition = APosition < 0 ? 0 : APosition; }
  int64_t Taille() const;
  bool Tronquer(int64_t ATaille);
  // Flushes the file to disk.
  bool Synchroniser();
  const std::string& Chemin() const { return FChemin; }

 private:
  friend class TRemplacementAtomique;
  int FDescripteur = -1;
  int64_t FPosition = 0;
  int FErreurEcriture = 0;  // errno of the last write cut short, 0 for none
  std::string FChemin;
};

// Why a write failed, for a message: "disque plein" and the like for the
// usual causes, the system's text otherwise.
std::string TexteErreurEcriture(int AErreur);

// Makes ACible hold exactly these bytes, crash-safely (see above); the
// temporary file is removed on any failure and ACible is then untouched.
bool RemplacerAtomiquement(const std::string& ACible, const void* AOctets, int64_t ATaille,
                           std::string& AErreur);

// The new content of ACible written through Fichier() between Commencer and
// Terminer, into a temporary file beside it (no sharing marks: nobody else
// opens it). Destroyed before Terminer answers true, it removes the
// temporary file and ACible is untouched.
class TRemplacementAtomique {
 public:
  explicit TRemplacementAtomique(std::string ACible);
  ~TRemplacementAtomique();
  TRemplacementAtomique(const TRemplacementAtomique&) = delete;
  TRemplacementAtomique& operator=(const TRemplacementAtomique&) = delete;

  bool Commencer(std::string& AErreur);
  TFichierVerrouille& Fichier() { return FTemporaire; }
  // Flushes the temporary file to disk, renames it over the target and
  // flushes the folder. AErreurEcriture, the errno of a write through
  // Fichier() that fell short, abandons instead with the message of a
  // failed write.
  bool Terminer(std::string& AErreur, int AErreurEcriture = 0);

 private:
  bool Abandonner(const char* AQuoi, int AErrno, std::string& AErreur);
  std::string FCible, FTemporaireChemin;
  TFichierVerrouille FTemporaire;
  bool FFait = false;
};

// A test hook called at the steps of a replacement ("ecrit",
// "synchronise", "renomme"); empty in production.
void DefinirSondeRemplacement(std::function<void(const char* AEtape)> ASonde);

}  // namespace platform
