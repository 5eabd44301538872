#pragma once
// The competence queries' tests work on a whole product base whose
// framework (levels, pillars, their pairs, elements, competences and
// sub-items) is built row by row; the queries are the base's own.
#include <gtest/gtest.h>

#include <string>

#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/Texte.h"

namespace model::queries::essai {

class TBaseCompetences : public TBaseVisu {
 protected:
  using TOrigine = model::shared::TypeOrigineCreationPilier;

  core::Cardinal Palier(const core::String& ACode) {
    return Ligne(Base->XiPalier(), [&](model::shared::TypePalier& p) {
      p.Code = p.Libelle = ACode;
      p.Ordre = Suivant();
    });
  }
  core::Cardinal Pilier(const core::String& ACode, TOrigine AOrigine = TOrigine::OCPIL_Utilisateur) {
    return Ligne(Base->XiPilierDeCompetence(), [&](model::shared::TypePilierDeCompetence& p) {
      p.Code = p.Libelle = ACode;
      p.OrigineCreation = AOrigine;
      p.Ordre = Suivant();
    });
  }
  core::Cardinal PalierPilier(core::Cardinal APalier, core::Cardinal APilier) {
    return Ligne(Base->XiRelationPalierPilierDeCompetence(),
                 [&](model::shared::TypeRelationPalierPilierDeCompetence& r) {
                   r.NumeroPalier = APalier;
                   r.NumeroPilierDeCompetence = APilier;
                 });
  }
  // AOrdre 0: a rank of its own.
  core::Cardinal Element(core::Cardinal APilier, core::Cardinal APalier, core::Integer AOrdre = 0) {
    return Ligne(Base->XiElementPilierDeCompetence(), [&](model::shared::TypeElementPilierDeCompetence& e) {
      e.NumeroPilierDeCompetence = APilier;
      e.NumeroPalier = APalier;
      e.Ordre = AOrdre ? AOrdre : Suivant();
    });
  }
  core::Cardinal Competence(core::Cardinal AElement, core::Integer AOrdre = 0) {
    return Ligne(Base->XiCompetence(), [&](model::shared::TypeCompetence& c) {
      c.NumeroElementPilierDeCompetence = AElement;
      c.Ordre = AOrdre ? AOrdre : Suivant();
      c.IdCompetence = u"C" + Unique();
    });
  }
  // ACompetence may be 0.
  core::Cardinal SousItem(core::Cardinal ACompetence, core::Integer AOrdre) {
    return Ligne(Base->XiSousItem(), [&](model::shared::TypeSousItem& s) {
      s.NumeroCompetence = ACompetence;
      s.Ordre = AOrdre;
      s.Libelle = s.IdSousItem = u"S" + Unique();
    });
  }

  // Ranks and texts no other row of the test has.
  core::Integer Suivant() { return ++FCompteur; }
  core::String Unique() { return platform::U16(std::to_string(Suivant())); }

 private:
  core::Integer FCompteur = 0;
};

}  // namespace model::queries::essai
