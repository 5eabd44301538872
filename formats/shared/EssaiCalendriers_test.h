#pragma once
// The in-memory shared base and a single-file stored base over it whose
// week-structure tables alone are registered through their layout
// selection, for the tests and the fuzz target of their stored formats.
#include <memory>

#include "formats/shared/EssaiFormats_test.h"
#include "formats/shared/NetTableQdr_Calendrier.h"
#include "model/queries/BaseXiQdr.h"

namespace formats::shared::essai {

using model::shared::TXiAHE;
using model::shared::TXiAlternance;
using model::shared::TXiCalendrier;
using model::shared::TXiPeriodeCalendrier;
using model::shared::TXiRelationAlternancePeriodeCalendrierCalendrier;
using P = TypeProduitQuorvel;
using core::TypeVersion;

// The assembled in-memory shared base; the week structure's tables named.
class TBaseCalendriers : public model::queries::TBaseXiQdr {
 public:
  TBaseCalendriers() : TBaseXiQdr(0) {
    Construire();
    AHE = FAHE;
    Alternances = FAlternance;
    Calendriers = FCalendrier;
    Periodes = FPeriodeCalendrier;
    Liens = FRelationAlternancePeriodeCalendrierCalendrier;
  }
  template <class T, class R>
  Cardinal Ligne(T* ATable, R ALigne) {
    if (ALigne.Ident > ATable->CompteurIdent()) ATable->SetCompteurIdent(ALigne.Ident);
    return ATable->CreerArticle_Untyped(&ALigne);
  }
  TXiAHE* AHE = nullptr;
  TXiAlternance* Alternances = nullptr;
  TXiCalendrier* Calendriers = nullptr;
  TXiPeriodeCalendrier* Periodes = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Liens = nullptr;
};

// A single-file stored base over it, at a product and version, with the
// five tables registered through their layout selection.
class TNetBaseCalendriers : public objectdb::TNetBaseMonoFichier {
 public:
  explicit TNetBaseCalendriers(TBaseCalendriers& ABaseXi)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            core::CreerRef<TListeFormatsEssai>()) {
    SetVersionEcriture(TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseCalendriers() override { SetBaseXi(nullptr); }
  void Ouvrir(P AProduit, const TypeVersion& AVersion) {
    DeclarerVersionLue(AProduit, AVersion);
  }
  template <class T>
  T* Table(const String& ANom) {
    return dynamic_cast<T*>(GetNetDonneeDuNom(ANom));
  }

 protected:
  void DeclarerNetDonnees() override {
    const P p = GetProduitLu();
    const TypeVersion v = GetVersion();
    const auto enregistrer = [&](TypeClasseNetXi c, std::type_index t, const char16_t* nom) {
      EnregistrerNetXi(*this, c, t, nom, GetSuffixe(), TypeVersion());
    };
    enregistrer(ClasseNetAHE(p, v), typeid(TXiAHE), u"AHE");
    enregistrer(ClasseNetAlternance(p, v), typeid(TXiAlternance), u"ALTERNANCE");
    enregistrer(ClasseNetCalendrier(p, v), typeid(TXiCalendrier), u"CALENDRIER");
    enregistrer(ClasseNetPeriodeCalendrier(p, v), typeid(TXiPeriodeCalendrier), u"PERIODECALENDRIER");
    enregistrer(ClasseNetRelationAlternancePeriodeCalendrierCalendrier(p, v),
                typeid(TXiRelationAlternancePeriodeCalendrierCalendrier),
                u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER");
  }
};

}  // namespace formats::shared::essai
