#pragma once
// The two orders by which the database server has every copy of the school
// base saved to disk under comparable names: the request, which the server
// sends to a client, and the command that saves one base, which the client
// both sends back to the server and runs itself.
//
// Wire form, after the order's own request part:
//   request: String folder, Bool compaction;
//   command: Int32 base rank, String folder, String suffix.
//
// The processing needs the base files, which this layer does not see: it is
// installed from above (InstallerTraitementsVerificationBases); without it
// an order answers an error.
#include <filesystem>
#include <functional>
#include <optional>

#include "objectdb/OrdresReseau.h"

namespace objectdb {
class TNetBase;
}

namespace serverlink {

using core::Integer;
using core::String;
using core::TRef;

class TOrdreDemanderEnregistrementBaseClientEtServeur : public objectdb::TOrdreReseau {
  QUORVEL_CLASSE(TOrdreDemanderEnregistrementBaseClientEtServeur, objectdb::TOrdreReseau)

 public:
  TOrdreDemanderEnregistrementBaseClientEtServeur() : objectdb::TOrdreReseau(nullptr) {}
  // The folder kept is ARepertoire joined with the clock's day, "yyyy-mm-dd".
  TOrdreDemanderEnregistrementBaseClientEtServeur(const String& ARepertoire, objectdb::TInterlocuteur* AInterlocuteur,
                                                  bool ACompactage);

  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  String FRepertoireSauvegarde;
  bool FCompactageFichier = false;
};

class TCommandeEnregistrerBaseClientEtServeur : public objectdb::TCommandeReseau {
  QUORVEL_CLASSE(TCommandeEnregistrerBaseClientEtServeur, objectdb::TCommandeReseau)

 public:
  TCommandeEnregistrerBaseClientEtServeur() : objectdb::TCommandeReseau(nullptr) {}
  TCommandeEnregistrerBaseClientEtServeur(const String& ARepertoire, Integer ARangBase,
                                          objectdb::TInterlocuteur* AInterlocuteur, const String& ASuffixe);

  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  String FRepertoireSauvegarde;
  String FSuffixe;
  Integer FRangBase = 0;
};

// "yyyy-mm-dd" of a date-time (days since 1899-12-30).
String JourSauvegarde(double ADate);

// "<base name without folder and extension>_<station>_<suffix>.SAV".
String NomFichierSauvegarde(const String& ANomBase, const String& APoste, const String& ASuffixe);
// The folder a save goes to: ARepertoire (a peer's value) under ARacine when
// it can be made and written there, else ARacine itself; none when not even
// the root can. A folder that is absolute, has a drive or climbs with ".."
// counts as not writable.
std::optional<std::filesystem::path> DossierSauvegarde(const std::filesystem::path& ARacine, const String& ARepertoire,
                                                       const String& APoste);
// Writes the whole base (identifier state null meanwhile) into the save file
// of that folder, mode 0600: it holds the enciphered passwords. A failure is
// the error returned, carrying the exception's message; nothing is raised.
[[nodiscard]] TRef<core::IResultat> EnregistrerBaseDansFichier(objectdb::TNetBase& ABase,
                                                               const std::filesystem::path& ARacine,
                                                               const String& ARepertoire, const String& APoste,
                                                               const String& ASuffixe);

struct TTraitementsVerificationBases {
  std::function<TRef<core::IResultat>(TOrdreDemanderEnregistrementBaseClientEtServeur&)> Demande;
  std::function<TRef<core::IResultat>(TCommandeEnregistrerBaseClientEtServeur&)> Commande;
};
// Replaces the processing of both orders; empty members: none.
void InstallerTraitementsVerificationBases(TTraitementsVerificationBases ATraitements);

}  // namespace serverlink
