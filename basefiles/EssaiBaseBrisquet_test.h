#pragma once
// A teacher's base of the single-teacher edition made from a school, as the
// edition hands it back: the school (given as the stream a school base
// writes, the demo school's or the test school's) read into a base whose
// writing format is the edition's; the teacher's changes made on its rows
// (the owner teacher, a class renamed, a class created, marks deleted with
// their copies kept in the edition's deleted rows, the origin base's ident
// counters, the modified flag and the generation date); then a copy of that
// base with the edition's delegate, sharing its rows, writes them as a
// 0x0B46 stream. The copy is the one whose delegate came from the copy of
// properties. The owner is the school's last real teacher; a school without
// one (the test school has product rows only) names as owner an ident no
// row has, kIdentProprietaireAbsent.
#include <memory>
#include <vector>

#include "basefiles/EssaiBasefiles_test.h"
#include "basefiles/VlqFormattersBrisquet.h"
#include "basefiles/VlqImplNetBaseBrisquet.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/shared/TableQdr_Professeur.h"

namespace basefiles::essai {

// Writes the edition's file; reads the school's and the edition's.
class TListeEcritureBrisquetEssai : public TListeNetFormatterClassAnalysee {
 protected:
  void InitialiserFormatters() override {
    FNetFormatterEcriture = objectdb::ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>();
    FNetFormattersClassLecture = {objectdb::ClasseNetFormatter<objectdb::TNetFormatterBaseVelmare>(),
                                  objectdb::ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>()};
  }
};

// A base reading the edition's files, with its delegate.
inline std::unique_ptr<TBaseEssai<TNetBaseClientServeurVLQ>> BaseBrisquet(Cardinal ARang = 0) {
  auto xi = model::queries::TBaseXiVlq::Creer(ARang);
  auto net = core::Creer<TNetBaseClientServeurVLQ>(&CreerControleBaseAvecParametresVlq, ListeNetFormatterClassBrisquet(),
                                                   ARang);
  net->AttacherBaseXi(xi.get());
  net->SetDelegueImplNetBaseBrisquet(core::CreerRef<TVlqImplNetBaseBrisquet>(net.get()));
  return std::make_unique<TBaseEssai<TNetBaseClientServeurVLQ>>(std::move(net), std::move(xi));
}

inline constexpr Cardinal kIdentProprietaireAbsent = 4242;

struct TBaseBrisquetEssai {
  // The school with the teacher's changes; its rows are the teacher base's.
  std::unique_ptr<TBaseEssai<TNetBaseClientServeurVLQ>> Base;
  // The teacher base's 0x0B46 stream (one block, the single file).
  std::vector<uint8_t> Flux;
  // In Base: the owner teacher, the class renamed and its new name, the
  // class created, the marks deleted (their idents).
  Cardinal Proprietaire = 0, ClasseRenommee = 0, ClasseCreee = 0;
  // The owner's ident, the base's ProfesseurProprietaire.
  Cardinal IdentProprietaire = 0;
  String NomRenomme = u"Classe du prof", NomCree = u"Groupe du prof";
  std::vector<Cardinal> NotesSupprimees;
};

// The teacher base of a school stream; ANotes marks are deleted (fewer when
// the school has fewer). Needs a teacher and a class in the school.
inline TBaseBrisquetEssai FaireBaseBrisquet(const std::vector<uint8_t>& AFluxEcole, Integer ANotes = 2) {
  TBaseBrisquetEssai r;
  auto xi = model::queries::TBaseXiVlq::Creer(0);
  auto net = core::Creer<TNetBaseClientServeurVLQ>(&CreerControleBaseAvecParametresVlq,
                                                   core::CreerRef<TListeEcritureBrisquetEssai>(), 0);
  net->AttacherBaseXi(xi.get());
  r.Base = std::make_unique<TBaseEssai<TNetBaseClientServeurVLQ>>(std::move(net), std::move(xi));
  model::queries::TBaseXiVlq& b = *r.Base->Xi;
  auto f = Flux(AFluxEcole);
  EXPECT_FALSE(r.Base->Net->LireBaseDepuisStream(f.get()));

  const auto professeurs = b.XiProfesseur()->NumerosArticles();
  const auto classes = b.XiClasse()->NumerosArticles();
  EXPECT_FALSE(classes.empty()) << "the school needs a class";
  if (classes.empty()) return r;
  // The default rows are not teachers a server lets own a base.
  for (auto it = professeurs.rbegin(); it != professeurs.rend() && !r.Proprietaire; ++it)
    if (b.XiProfesseur()->EstUnProfReel(*it)) r.Proprietaire = *it;
  r.IdentProprietaire = r.Proprietaire ? b.XiProfesseur()->NumeroEnIdent(r.Proprietaire) : kIdentProprietaireAbsent;
  b.ParametresPropriete()->SetProfesseurProprietaire(r.IdentProprietaire);

  model::params::TParametresBrisquet& brisquet = *b.ParametresBrisquet();
  // The counters of the school when the teacher base was generated.
  for (Integer i = 0; i < b.NombreTables(); ++i) {
    objectdb::TXiClientServeur_* t = b.GetTableParIndice(i);
    if (t->CompteurIdent() > 0) brisquet.GetCompteurIdentBaseDOrigine()->AjouterCompteurIdent(t->ClassName(), t->CompteurIdent());
  }
  brisquet.SetBaseModifieeParProf(true);
  brisquet.SetDateDerniereGenerationBrisquet(46000.5);

  r.ClasseRenommee = classes.front();
  model::assessment::TypeClasse classe = b.XiClasse()->Get(r.ClasseRenommee);
  classe.Nom = r.NomRenomme;
  b.XiClasse()->ModifierArticle(r.ClasseRenommee, classe);
  classe.Nom = r.NomCree;
  classe.Ident = b.XiClasse()->CompteurIdent() + 1;
  b.XiClasse()->SetCompteurIdent(classe.Ident);
  r.ClasseCreee = b.XiClasse()->CreerArticle(classe);

  // Marks are rows nothing refers to.
  auto notes = b.XiNoteDEleve()->NumerosArticles();
  for (Integer i = 0; i < ANotes && !notes.empty(); ++i) {
    const Cardinal n = notes.back();
    notes.pop_back();
    r.NotesSupprimees.push_back(b.XiNoteDEleve()->NumeroEnIdent(n));
    brisquet.GetArticlesSupprimes()->AjouterArticleSupprime(b.XiNoteDEleve(), n);
    b.XiNoteDEleve()->DetruireArticle(n);
  }

  r.Base->Net->SetDelegueImplNetBaseBrisquet(core::CreerRef<TVlqImplNetBaseBrisquet>(r.Base->Net.get()));
  std::unique_ptr<objectdb::TNetBase> copie = r.Base->Net->CreateCopie();
  auto sortie = fe::Formateur();
  EXPECT_FALSE(copie->EcrireBase(sortie.get()));
  r.Flux = fe::Octets(*sortie);
  return r;
}

}  // namespace basefiles::essai
