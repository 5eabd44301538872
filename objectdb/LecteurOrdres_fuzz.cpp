// Feeds arbitrary bytes, as the database server would send them, to a
// channel's reader that has already read and been given back a record
// command, so that the bytes are read into that order: a command that does
// not read, or whose execution reports an error, must leave the tables as
// they were, and the reader must still apply a good command after it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LecteurOrdres.h"

using namespace objectdb;
using namespace objectdb::essai;

namespace {

// A modification of subject ANumero to ACoefficient, in request form.
std::vector<uint8_t> Modification(TNetBaseEssai& ANet, Integer ACoefficient, Cardinal ANumero = 1) {
  std::unique_ptr<TCommandeModificationArticle, core::TLibereur> c(
      core::Creer<TCommandeModificationArticle>(ANet.NetMatieres.get(), TypeNetCommande::M, ANumero));
  c->SetTemporaire(false);
  c->ConteneurNetArticle()->Valeur<TypeMatiere>().Coefficient = ACoefficient;
  auto f = ANet.Formateur();
  f->SerialiserObjet(c.get(), core::TFSModeRequete::Format());
  return Octets(*f);
}

// Reads and runs one order; whether it applied.
bool Appliquer(TLecteurOrdres& ALecteur, TNetBaseEssai& ANet, const uint8_t* AData, size_t ATaille) {
  core::TVueMemoire flux(AData, static_cast<int64_t>(ATaille));
  auto f = ANet.Formateur(&flux);
  try {
    auto ordre = ALecteur.Lire(*f, core::TFSModeRequete::Format());
    const bool applique = !ordre->Executer(TComportementLocal::Classe());
    ALecteur.Rendre(std::move(ordre));
    return applique;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  TBaseEssai base;
  TNetBaseEssai net(base);
  for (Integer i = 0; i < 3; ++i) {
    base.CreerMatiere(u"M" + String(1, char16_t(u'a' + i)), i);
    TypeNote n;
    n.IdentMatiere = static_cast<Cardinal>(i + 1);
    n.Valeur = 10 + i;
    base.Notes->CreerCS(n);
  }
  TLecteurOrdres lecteur({TCommandeModificationArticle::ClasseStatique(),
                          TCommandeModificationParametreBase::ClasseStatique()});
  const auto premiere = Modification(net, 40);
  if (!Appliquer(lecteur, net, premiere.data(), premiere.size())) __builtin_trap();
  const auto avant = Image(base);
  if (!Appliquer(lecteur, net, AData, ATaille) && Image(base) != avant) __builtin_trap();
  // The bytes may be a good command themselves (a deletion of subject 1,
  // say): the last one modifies a subject that is still there.
  const auto restantes = base.Matieres->NumerosArticles();
  if (restantes.empty()) return 0;
  const Cardinal cible = restantes.front();
  const auto derniere = Modification(net, 41, cible);
  if (!Appliquer(lecteur, net, derniere.data(), derniere.size()) || base.Matieres->Get(cible).Coefficient != 41)
    __builtin_trap();
  return 0;
}
