#pragma once
// Resource update of a Windows program file (PE32 or PE32+), the stand-in of
// the resource-update calls: open a file, add or replace resources, commit.
// The commit rebuilds the whole resource tree (every resource of the file
// kept, the added ones in place of those of the same type, name and
// language). When the resource section is the file's last one it is
// rewritten where it stands; otherwise a new one is appended and the old
// one's bytes stay, unused. Data after the last section (a certificate
// table, an appended payload) follows the sections, its directory entry
// moved with it. Nothing here raises: failures answer false with a reason.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A resource's type or name: a number or a text.
using IdRessourcePe = std::variant<uint16_t, std::u16string>;

constexpr uint16_t kTypeRessourceRcData = 10;  // RT_RCDATA
constexpr uint16_t kLangueNeutre = 0;

class TMiseAJourRessourcesPe {
 public:
  // Reads the file and its resource tree; false (with the reason) when it
  // cannot be read, is no PE file or its resources are malformed.
  bool Ouvrir(const std::filesystem::path& AFichier);
  void Ajouter(const IdRessourcePe& AType, const IdRessourcePe& ANom, uint16_t ALangue, std::string_view AOctets);
  // Writes the updated file in place.
  bool Valider();
  const std::string& Erreur() const { return FErreur; }

  struct TRessource {
    IdRessourcePe Type, Nom;
    uint16_t Langue = 0;
    std::string Octets;
    uint32_t PageCode = 0;
  };

 private:
  std::filesystem::path FFichier;
  std::string FImage;
  std::vector<TRessource> FAjouts;
  std::string FErreur;
  bool FOuvert = false;
};

// The same update on bytes in memory: AImage becomes the updated file.
bool MettreAJourRessourcesPe(std::string& AImage, const std::vector<TMiseAJourRessourcesPe::TRessource>& AAjouts,
                             std::string& AErreur);

}  // namespace platform
